// Every scene played to its end, once with Space held and once with clicks only: in the first frame of every
// dialogue step the name box and the portrait layers must be those of the scene's table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/story/StoryFixture.h"

namespace {

// A portrait call as the scene scripts write it: slot (L, R, C), character (K Kio, Y Kyouka, O Ou, T Teto,
// S Sikenhani) and the expression effect, eyes, brows, mouth.
struct Pose {
  // The pair of letters selects the expected pictures in layerFiles and, outside the centre slot,
  // the expected place in placement, so a new pair of an L or R slot with a character needs a row
  // there too.
  char slot, who;
  // Numbers into the character's expression tables in layerFiles. What a number means differs by
  // character: mouth 3 is kuti_tubuyaki for Kio and the King, while for Kyouka it falls back to
  // kuti_toji.
  int effect, eyes, brows, mouth;
};
// The arguments are effect, eyes, brows and mouth, in that order. KL(1, 2, 1, 2) is Kio in the
// left slot with Kio_hou_tere as effect, eyes me_warai, brows mayu_sagari and mouth kuti_warai.
constexpr Pose KL(int e, int y, int b, int m) { return {'L', 'K', e, y, b, m}; }
constexpr Pose KC(int e, int y, int b, int m) { return {'C', 'K', e, y, b, m}; }
constexpr Pose YR(int e, int y, int b, int m) { return {'R', 'Y', e, y, b, m}; }
constexpr Pose YL(int e, int y, int b, int m) { return {'L', 'Y', e, y, b, m}; }
constexpr Pose OR(int e, int y, int b, int m) { return {'R', 'O', e, y, b, m}; }
constexpr Pose OL(int e, int y, int b, int m) { return {'L', 'O', e, y, b, m}; }
// These two characters consist of a single picture, so layerFiles ignores the four zeros and
// expects the other layers to be blank.
constexpr Pose TR{'R', 'T', 0, 0, 0, 0}, TC{'C', 'T', 0, 0, 0, 0};
constexpr Pose SL{'L', 'S', 0, 0, 0, 0}, SC{'C', 'S', 0, 0, 0, 0};

// The letter at the end is the side of the window the mark belongs to; markDrawn turns it into
// fixed coordinates. None means that no mark is checked, not that a mark must be absent.
enum Mark { None, SweatR, SweatL, AngerR, AngerL };

// The names are UTF-8 here, so the player's own name text goes through toUtf8 before it is
// compared with them.
const char* const kKio = "キオ";
const char* const kKyo = "キョウカ";
const char* const kOu = "王様";
const char* const kSik = "しけんはんいここまで";
const char* const kTeto = "テト";
// An empty name is a real expectation: the name box must show no speaker. A step whose speaker
// should not be looked at has nullptr instead.
const char* const kNone = "";

// What must hold after the first frame of a step; speaker nullptr: not checked.
struct Check {
  // The key under which playToEnd finds the row. Steps must be unique within a scene, since a
  // second row for the same step would replace the first in its map.
  int step;
  const char* speaker;
  // Only the slots listed here are compared. An empty list leaves the portraits of that step
  // unchecked, and a slot left out may show anything without failing the test.
  std::vector<Pose> poses;
  Mark mark = None;
  // False for a mark that is new in this step: it must be missing in the first frame and drawn in
  // the second. True for one carried over from the step before, which must be there in both. In
  // scene 18 the left sweat mark is new in step 41, and steps 42 to 44 carry it on.
  bool markFromFirst = false;
};

struct Scene {
  int number;
  int endStep;  // the step that ends the scene
  // Compared with the player's messageIndex once the scene has stopped, so it counts slots, not
  // dialogue steps: scene 2 types 12 slots in 11 steps, because its step 3 covers slots 0 and 1.
  int lines;    // slots the scene types
  std::vector<Check> checks;
};

// The slot each dialogue step starts typing in; a step that begins inside a slot (scene 4, step 9) starts where
// the step before stopped.
const std::map<int, std::map<int, int>> kFirstSlot = {
    {1, {{4, 0}, {5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6}, {11, 11}, {12, 12}}},
    {2, {{3, 0}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10}, {13, 11}}},
    {3, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}, {11, 9}}},
    {4, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 5}, {8, 6}, {9, 6}, {10, 7}, {11, 8}}},
    {5, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}}},
    {6, {{3, 0}, {4, 1}, {5, 2}, {6, 3}}},
    {7, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}}},
    {8, {{3, 0}, {4, 1}, {5, 2}, {8, 3}, {9, 4}, {10, 5}, {11, 6}, {12, 7}, {13, 8}, {14, 9}, {15, 10}, {16, 11},
         {17, 12}, {18, 13}}},
    {11, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}}},
    {12, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {9, 4}, {10, 5}, {11, 6}, {15, 7}, {16, 8}, {17, 9}, {18, 10}, {19, 11},
          {20, 12}}},
    {13, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}}},
    {14, {{3, 0}, {4, 1}, {5, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 9}, {14, 10}, {15, 11},
          {16, 12}, {17, 13}}},
    {15, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 5}}},
    {16, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}, {11, 8}, {12, 9}}},
    {17, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}, {11, 8}, {12, 9}, {13, 10}, {16, 11},
          {17, 12}, {18, 13}, {19, 14}}},
    {18, {{3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}, {10, 7}, {11, 8}, {12, 9}, {15, 10}, {16, 11},
          {17, 12}, {18, 13}, {19, 14}, {20, 15}, {21, 16}, {22, 17}, {23, 18}, {24, 19}, {27, 20}, {28, 21},
          {29, 22}, {30, 23}, {31, 24}, {34, 25}, {37, 27}, {40, 28}, {41, 29}, {42, 30}, {43, 31}, {44, 32},
          {45, 33}, {47, 34}, {49, 35}, {50, 36}, {52, 36}, {54, 36}, {56, 36}}},
};

// The table is built on the first call and then lives until the program ends. playToEnd keeps
// pointers to its rows, so it must stay a static object returned by reference.
const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all = {
      {1, 14, 13, {{2, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 2)}}, {4, kKyo, {}}, {5, kKio, {KL(0, 0, 1, 0)}},
               {6, kKyo, {YR(1, 2, 1, 2)}, SweatR}, {7, kKyo, {YR(0, 1, 2, 2)}}, {8, kKio, {KL(0, 1, 2, 0)}},
               {9, kKyo, {YR(0, 2, 2, 2)}}, {10, kKyo, {YR(0, 1, 2, 2)}}, {11, kKyo, {YR(0, 2, 2, 2)}},
               {12, kKyo, {YR(0, 1, 2, 2)}}}},
      {2, 15, 12, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {3, kKyo, {}}, {4, kKio, {KL(0, 0, 2, 0)}},
               {5, kKyo, {YR(0, 2, 1, 2)}, SweatR}, {6, kKyo, {KL(0, 1, 2, 0), YR(0, 1, 2, 1)}},
               {7, kKio, {KL(0, 1, 0, 0)}}, {8, kKyo, {}}, {9, kKio, {}}, {10, kKyo, {YR(0, 1, 2, 0)}},
               {11, kKyo, {YR(0, 1, 2, 1)}}, {12, kKio, {KL(0, 1, 2, 0)}}, {13, kKyo, {YR(0, 2, 2, 2)}}}},
      {3, 13, 11, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {3, kKyo, {YR(0, 1, 2, 1)}},
               {4, kKio, {KL(0, 0, 0, 3)}}, {5, kKyo, {YR(0, 1, 0, 1)}}, {6, kKio, {}},
               {7, kKyo, {YR(0, 1, 0, 4)}}, {8, kKio, {KL(0, 0, 0, 1)}, AngerL}, {9, kKyo, {YR(0, 2, 0, 2)}},
               {10, kKyo, {KL(0, 0, 0, 0), YR(0, 1, 2, 1)}}, {11, kKyo, {YR(0, 1, 2, 0)}}}},
      {4, 13, 9, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {3, kKyo, {}}, {4, kKyo, {YR(0, 1, 2, 1)}},
               {5, kKio, {KL(0, 1, 0, 1)}}, {6, kKyo, {KL(0, 1, 0, 0)}}, {7, kKio, {KL(0, 3, 2, 1)}},
               {8, kKyo, {}}, {9, kKyo, {KL(1, 1, 1, 0)}}, {10, kKio, {KL(0, 0, 2, 3)}},
               {11, kKyo, {YR(0, 2, 2, 2)}}}},
      {5, 12, 8, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {3, kKyo, {YR(0, 1, 2, 1)}}, {4, kKio, {}},
               {5, kKyo, {YR(0, 1, 1, 0)}}, {6, kKio, {KL(0, 0, 2, 0)}}, {7, kKyo, {YR(0, 1, 0, 0)}},
               {8, kKio, {KL(0, 0, 2, 3)}}, {9, kKyo, {YR(0, 1, 0, 2)}}, {10, kKio, {KL(0, 1, 2, 3)}}}},
      {6, 8, 4, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {3, kKyo, {YR(0, 1, 0, 0)}},
              {4, kKio, {KL(0, 2, 0, 2)}}, {5, kKyo, {YR(0, 2, 0, 4)}, AngerR}, {6, kKio, {KL(0, 0, 0, 0)}, SweatL}}},
      {7, 12, 8, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {3, kKyo, {YR(0, 1, 2, 1)}},
               {4, kKyo, {YR(0, 1, 0, 1)}}, {5, kKio, {KL(0, 1, 0, 1)}}, {6, kKyo, {YR(0, 1, 2, 2)}},
               {7, kKio, {KL(0, 1, 1, 2)}}, {8, kKyo, {YR(0, 1, 1, 2)}}, {9, kKio, {KL(1, 2, 1, 2)}},
               {10, kKyo, {YR(0, 2, 2, 2)}}}},
      {8, 20, 14, {{1, kNone, {KL(0, 1, 0, 0), YR(0, 1, 1, 0)}}, {3, kKyo, {}}, {4, kKyo, {YR(0, 1, 1, 1)}},
               {5, kKyo, {YR(0, 1, 1, 0)}}, {8, kKio, {KL(0, 1, 0, 3)}}, {9, kKyo, {YR(0, 3, 2, 4)}},
               {10, kKio, {KL(0, 1, 0, 0)}}, {11, kKyo, {YR(0, 1, 0, 0)}}, {12, kKio, {KL(0, 1, 0, 3)}},
               {13, kKyo, {YR(0, 2, 0, 2)}}, {14, kKio, {}}, {15, kKyo, {YR(0, 1, 0, 4)}, AngerR},
               {16, kKio, {KL(0, 1, 0, 1)}, AngerL}, {17, kKyo, {YR(0, 1, 0, 0)}}, {18, kKio, {KL(0, 1, 0, 0)}}}},
      {11, 10, 6, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 2)}}, {3, kKyo, {YR(0, 2, 2, 2)}},
                {4, kKio, {KL(1, 2, 2, 2)}}, {5, kKyo, {YR(0, 1, 2, 0)}}, {6, kKio, {KL(0, 0, 1, 0)}},
                {7, kKyo, {YR(0, 1, 1, 2)}, SweatR}, {8, kKyo, {KL(0, 1, 2, 0), YR(0, 1, 2, 2)}}}},
      {12, 22, 13, {{1, kNone, {KL(0, 1, 2, 0), OR(0, 1, 2, 0), SC}}, {3, kOu, {OR(0, 2, 2, 3)}},
                {4, kKio, {KL(0, 1, 2, 3)}}, {5, kOu, {OR(0, 1, 0, 0)}}, {6, kKio, {KL(0, 1, 1, 3)}},
                {8, nullptr, {OR(0, 1, 2, 0)}}, {9, kSik, {}}, {10, kKio, {KL(0, 3, 2, 1)}},
                {11, kOu, {OR(0, 1, 2, 3)}}, {13, nullptr, {YL(0, 1, 2, 2)}}, {15, kKyo, {}},
                {16, kOu, {OR(0, 1, 0, 0)}}, {17, kSik, {}}, {18, kKyo, {YL(0, 3, 2, 4)}},
                {19, kOu, {OR(0, 1, 2, 3)}}, {20, kNone, {}}}},
      {13, 11, 7, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 2)}}, {3, kKyo, {YR(0, 2, 2, 2)}},
                {4, kKio, {KL(1, 0, 0, 0)}}, {5, kKyo, {YR(0, 2, 1, 2)}, SweatR}, {6, kKio, {KL(1, 1, 0, 1)}},
                {7, kKyo, {YR(0, 3, 2, 0)}}, {8, kKio, {KL(1, 2, 2, 2)}}, {9, kKyo, {YR(0, 2, 1, 2)}, SweatR}}},
      {14, 19, 14, {{1, kNone, {KL(0, 1, 2, 0), OR(0, 1, 2, 0), TC}}, {3, kOu, {OR(0, 2, 2, 3)}},
                {4, kKio, {KL(0, 1, 2, 3)}}, {5, kOu, {OR(0, 1, 0, 0)}}, {7, kTeto, {OR(0, 1, 2, 0)}},
                {8, kKio, {KL(0, 0, 1, 3)}}, {9, kTeto, {}}, {10, kKio, {KL(0, 1, 1, 0)}}, {11, kTeto, {}},
                {12, kKio, {KL(0, 1, 1, 3)}}, {13, kTeto, {}}, {14, kKio, {KL(0, 1, 1, 0)}}, {15, kTeto, {}},
                {16, kKio, {KL(0, 3, 2, 1)}, SweatL}, {17, kNone, {}, SweatL, true}}},
      {15, 9, 6, {{1, kNone, {SL, TR}}, {3, kTeto, {SL, TR}}, {4, kSik, {SL, TR}}, {5, kTeto, {SL, TR}},
               {6, kSik, {SL, TR}}, {7, kTeto, {SL, TR}}}},
      {16, 14, 10, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {3, kKyo, {YR(0, 1, 2, 2)}},
                {4, kKyo, {YR(0, 2, 2, 2)}}, {5, kKio, {KL(1, 0, 2, 3)}}, {6, kKyo, {YR(0, 1, 0, 0)}},
                {7, kKyo, {YR(0, 1, 0, 1)}}, {8, kKio, {KL(0, 1, 2, 3)}}, {9, kKyo, {YR(1, 2, 1, 2)}, SweatR},
                {10, kKio, {KL(0, 0, 1, 3)}}, {11, kKyo, {YR(0, 1, 0, 0)}, AngerR}, {12, kKio, {KL(1, 2, 1, 2)}}}},
      {17, 21, 15, {{1, kNone, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {3, kKio, {KL(1, 1, 0, 3)}},
                {4, kKyo, {YR(0, 0, 2, 1)}}, {5, kKio, {KL(1, 1, 1, 1)}}, {6, kKyo, {YR(0, 2, 1, 2)}},
                {7, kKio, {KL(0, 3, 0, 3)}}, {8, kKyo, {YR(0, 1, 2, 2)}}, {9, kKyo, {YR(0, 2, 2, 2)}},
                {10, kKio, {KL(0, 1, 1, 3)}}, {11, kKyo, {YR(0, 1, 1, 2)}}, {12, kKio, {KL(0, 1, 1, 0)}},
                {13, kKyo, {YR(0, 0, 1, 2)}}, {16, kKio, {}}, {17, kKio, {KL(0, 0, 1, 0)}},
                {18, kKio, {KL(0, 1, 1, 0)}}, {19, kKio, {KL(0, 1, 0, 1)}, AngerL}}},
      {18, 59, 37, {{1, kNone, {OL(0, 1, 2, 0), KC(0, 1, 0, 0), YR(0, 1, 1, 0)}}, {3, kKio, {KC(1, 1, 0, 1)}},
                {4, kKyo, {YR(0, 0, 1, 0)}}, {5, kKyo, {YR(0, 0, 1, 1)}}, {6, kKio, {KC(0, 1, 1, 0)}},
                {7, kKyo, {YR(0, 0, 1, 0)}}, {8, kKio, {KC(0, 1, 0, 1)}}, {9, kKyo, {YR(0, 1, 0, 0)}},
                {10, kKyo, {YR(0, 1, 1, 0)}}, {11, kKio, {KC(0, 1, 1, 3)}}, {12, kOu, {}},
                {15, kKio, {KC(0, 3, 2, 1), YR(0, 3, 2, 4)}}, {16, kKyo, {}},
                {17, kOu, {OL(0, 2, 2, 3), KC(0, 3, 2, 0), YR(0, 3, 2, 0)}}, {18, kOu, {OL(0, 2, 2, 4)}},
                {19, kKio, {KC(0, 1, 0, 3)}}, {20, kOu, {OL(0, 2, 2, 3)}}, {21, kKyo, {YR(0, 1, 1, 1)}},
                {22, kOu, {OL(0, 1, 0, 4)}}, {23, kOu, {OL(0, 1, 0, 0)}}, {24, kKyo, {YR(0, 1, 1, 0)}},
                {26, nullptr, {KC(0, 1, 2, 0)}}, {27, kKio, {KC(0, 1, 2, 2)}}, {28, kKyo, {YR(0, 0, 1, 0)}},
                {29, kKyo, {YR(1, 0, 1, 1)}}, {30, kKio, {KC(1, 2, 2, 2)}}, {31, kKyo, {YR(1, 1, 1, 2)}},
                {33, nullptr, {KL(0, 1, 2, 0), YR(0, 1, 2, 0)}}, {34, kNone, {}},
                {37, kKio, {KL(1, 2, 1, 2)}}, {40, kKyo, {YR(0, 1, 0, 4)}}, {41, kKio, {KL(0, 3, 0, 1)}, SweatL},
                {42, kKyo, {YR(0, 1, 0, 1)}, SweatL, true}, {43, kKio, {KL(0, 1, 0, 3)}, SweatL, true},
                {44, kKyo, {YR(0, 1, 1, 1)}, SweatL, true}, {45, kKio, {KL(0, 1, 0, 1)}},
                {47, kKyo, {YR(0, 3, 0, 1)}, SweatR}, {49, kNone, {YR(0, 1, 0, 1)}}, {50, kNone, {}},
                {52, kNone, {}}, {54, kNone, {}}, {56, kNone, {}}}},
  };
  return all;
}

// The layer files of a portrait call, from the expression tables; "blank" for a layer that shows nothing.
std::vector<std::string> layerFiles(const Pose& pose) {
  auto tatie = [](const std::string& f) { return "date/tatie/" + f; };
  const std::string blank = "blank";
  // Shared by Kio, Kyouka and the King, whose brow files differ only in the prefix. Any number
  // other than 0 and 1 gives mayu_tuujou.
  const std::string brows = pose.brows == 0 ? "mayu_agari" : pose.brows == 1 ? "mayu_sagari" : "mayu_tuujou";
  switch (pose.who) {
    case 'K': {
      const char* eyes[] = {"me_hidari", "me_mae", "me_warai", "me_odoroki"};
      const char* mouths[] = {"kuti_toji", "kuti_hiraki", "kuti_warai", "kuti_tubuyaki"};
      // The result follows the player's layer order, which is not the order in Pose: base, effect,
      // brows, eyes, mouth. KL(0, 3, 2, 1) gives ouji_defo, blank, mayu_tuujou, me_odoroki and
      // kuti_hiraki. Eyes or mouth above 3 fall back to the first entry; negative numbers are not
      // caught and must not be used.
      return {tatie("ouji_defo.png"), pose.effect == 1 ? tatie("Kio_hou_tere.png") : blank,
              tatie("Kio_" + brows + ".png"),
              tatie(std::string("Kio_") + (pose.eyes <= 3 ? eyes[pose.eyes] : eyes[0]) + ".png"),
              tatie(std::string("Kio_") + (pose.mouth <= 3 ? mouths[pose.mouth] : mouths[0]) + ".png")};
    }
    case 'Y': {
      const char* eyes[] = {"me_hidari", "me_mae", "me_warai", "me_odoroki"};
      // Chosen by cases instead of an array because Kyouka's numbers have a gap: 4 is kuti_donari,
      // while 0, 3 and anything else unlisted show the closed mouth, kuti_toji.
      const char* mouth = pose.mouth == 1 ? "kuti_hiraki" : pose.mouth == 2 ? "kuti_warai"
                        : pose.mouth == 4 ? "kuti_donari" : "kuti_toji";
      return {tatie("kyouka_defo.png"), pose.effect == 1 ? tatie("Kyouka_hou_tere.png") : blank,
              tatie("Kyouka_" + brows + ".png"),
              tatie(std::string("Kyouka_") + (pose.eyes <= 3 ? eyes[pose.eyes] : eyes[0]) + ".png"),
              tatie(std::string("Kyouka_") + mouth + ".png")};
    }
    case 'O': {
      // The King has three pairs of eyes, not four, so for him 3 already falls back to me_tuujou,
      // and the order differs from the others: 1 is me_ikari, where Kio and Kyouka have me_mae.
      const char* eyes[] = {"me_tuujou", "me_ikari", "me_warai"};
      const char* mouth = pose.mouth == 3 ? "kuti_tubuyaki" : pose.mouth == 4 ? "kuti_donari" : "kuti_toji";
      // The King is the one character here with two effects. Numbers other than 1 and 2 leave the
      // layer blank.
      const std::string effect = pose.effect == 1 ? tatie("Ou_ase.png") : pose.effect == 2 ? tatie("Ou_ikari.png") : blank;
      return {tatie("ou_defo.png"), effect, tatie("Ou_" + brows + ".png"),
              tatie(std::string("Ou_") + (pose.eyes <= 2 ? eyes[pose.eyes] : eyes[0]) + ".png"),
              tatie(std::string("Ou_") + mouth + ".png")};
    }
    case 'T': return {tatie("teto.png"), blank, blank, blank, blank};
    // Stands for 'S', but also takes any letter without a case of its own, so a mistyped character
    // shows up as a mismatch of the base picture.
    default: return {tatie("sikenhanikokomade.png"), blank, blank, blank, blank};
  }
}

// Where the left and right operations put their character: x, y, mirrored.
struct Placement { double x, y; bool mirrored; };
// The place depends on slot and character alone, never on the expression. Kio is mirrored on the
// left and unmirrored on the right, Kyouka the other way round.
Placement placement(const Pose& pose) {
  const std::map<std::string, Placement> table = {
      {"LK", {-235, -50, true}}, {"RK", {450, -50, false}}, {"RY", {365, -50, true}}, {"LY", {-100, -50, false}},
      {"RO", {265, -50, false}}, {"LO", {-150, -50, true}}, {"RT", {450, 50, false}}, {"LS", {-135, -100, true}},
  };
  // The braces make a two-letter key such as "LK". With parentheses the same arguments would mean
  // a count and a character, 76 times 'K'. A pair without a row makes at() throw, which fails the
  // test.
  return table.at(std::string{pose.slot, pose.who});
}

// The two ways a player can get through a scene. They reach the steps at different speeds, and the
// same table must hold for both.
enum class Input { SpaceHeld, ClicksOnly };

// GoogleTest builds a new fixture for each input, so the two runs share no player. Within one run
// a single player goes through all the scenes, and what one scene leaves behind is still there
// when the next starts.
class ScenePlay : public ::testing::TestWithParam<Input> {
 protected:
  StoryRun r;
  // Remembers the click so that the next frame releases the button. Without that frame in between,
  // the button would stay down and the following press would not be a new click.
  bool pressedLastFrame = false;

  // The input for the coming frame: Space throughout, or a fresh click ten frames into every wait.
  void setInput() {
    if (GetParam() == Input::SpaceHeld) {
      headless::SetKey(KEY_SPACE, true);
      return;
    }
    // A click needs a wait at least ten frames old and a released button. The first frame that
    // finds waitFrames at 10 presses, and the one after it releases even if another wait has
    // already begun. While text is still being typed nothing is pressed, so lines appear at their
    // own speed.
    const bool press = !pressedLastFrame && r.p.waiting && r.p.waitFrames >= 10;
    headless::SetMouseButton(0, press);
    pressedLastFrame = press;
  }

  // Reads the player's state as the frame just run has left it, so it must be called after frame()
  // and before the next one.
  void checkPoses(const Scene& scene, const Check& check) {
    for (const Pose& pose : check.poses) {
      const int* layers = pose.slot == 'L' ? r.p.leftLayers : pose.slot == 'R' ? r.p.rightLayers : r.p.centreLayers;
      const std::vector<std::string> files = layerFiles(pose);
      for (int i = 0; i < 5; ++i) {
        // Compares file names and not handles, because handles are just numbers given out at
        // loading. The name "blank" stands for the empty layer.
        EXPECT_EQ(r.source(layers[i]), files[i])
            << "scene " << scene.number << " step " << check.step << " slot " << pose.slot << " layer " << i;
      }
      // The centre slot has no fixed place to compare: its character moves during the scene, in
      // scene 12 from x 950 to 350. The placement table has no rows for it either, so going on
      // would throw.
      if (pose.slot == 'C') continue;
      const Placement at = placement(pose);
      const bool left = pose.slot == 'L';
      // This is the character's place within its slot. The slide in and out is kept apart in
      // leftSlideX and rightSlideX, so the check already holds in step 1, while the portraits are
      // still coming in from the sides.
      EXPECT_EQ(left ? r.p.leftX : r.p.rightX, at.x) << "scene " << scene.number << " step " << check.step;
      EXPECT_EQ(left ? r.p.leftY : r.p.rightY, at.y) << "scene " << scene.number << " step " << check.step;
      EXPECT_EQ(left ? r.p.leftMirrored : r.p.rightMirrored, at.mirrored)
          << "scene " << scene.number << " step " << check.step;
    }
  }

  // Searches the call log of the last frame for a blit of the mark's picture at exactly its place.
  // Logging must be on and the log cleared before that frame. None must not be passed: it would be
  // looked up as an anger mark on the left.
  bool markDrawn(Mark mark) const {
    const int image = mark == SweatR || mark == SweatL ? r.p.sweatImage : r.p.angerImage;
    const int x = mark == SweatR || mark == AngerR ? 630 : 130;
    const int y = mark == SweatR || mark == AngerR ? 50 : 160;
    for (const headless::Call& c : headless::Calls()) {
      if (c.op == headless::Op::Blit && c.handle == image && c.x == x && c.y == y) return true;
    }
    return false;
  }

  // Plays the running scene to its end, checking each step of the table in its first frame.
  void playToEnd(const Scene& scene, int frameLimit) {
    // Rows by step number, so that each frame can look up its step directly. The pointers refer
    // into the static scene table.
    std::map<int, const Check*> checks;
    for (const Check& c : scene.checks) checks[c.step] = &c;
    // Sets, because a step counts once however often it is met; their contents show after the loop
    // which steps never had a first frame.
    std::set<int> checked, slotsChecked;
    const std::map<int, int>& firstSlots = kFirstSlot.at(scene.number);
    headless::SetLogging(true);
    int frames = 0;
    bool running = true;
    while (running && frames < frameLimit) {
      setInput();
      // Taken before the frame, since frame() may move on to the next step or scene by itself. A
      // stepFrames of 0 here means that the frame about to run is the first of its step.
      const int scene0 = r.p.scene, step = r.p.step, stepFrames = r.p.stepFrames;
      // The slot must be read before the frame as well: with Space held, a step can type its whole
      // line in its first frame and leave the index on the next slot.
      const int slotBefore = r.p.messageIndex;
      // Keeps the log to one frame, or a mark drawn earlier would still be found in a step that no
      // longer draws it.
      headless::ClearCalls();
      running = r.frame();
      ++frames;
      // Scene 1 is reached through the opening crawl, which is scene 0 with step numbers of its
      // own; they must not be matched against the briefing's rows. Its frames still count towards
      // the limit.
      if (scene0 != scene.number) continue;
      if (stepFrames == 0 && firstSlots.count(step)) {
        slotsChecked.insert(step);
        // Shows that the step before stopped typing at the right code. In scene 4, steps 8 and 9
        // both expect slot 6, because that line has an 'S' in its middle; a step ending one 'S'
        // too early or too late would shift the slots after it.
        EXPECT_EQ(slotBefore, firstSlots.at(step)) << "scene " << scene.number << " step " << step;
      }
      auto it = checks.find(step);
      if (it == checks.end()) continue;
      const Check& check = *it->second;
      if (stepFrames == 0) {
        checked.insert(step);
        if (check.speaker) {
          EXPECT_EQ(toUtf8(r.p.speakerName), check.speaker) << "scene " << scene.number << " step " << step;
        }
        checkPoses(scene, check);
        if (check.mark != None) {
          // In the first frame the mark must be drawn exactly when it was carried over, so a new
          // mark that appears too soon fails as well.
          EXPECT_EQ(markDrawn(check.mark), check.markFromFirst) << "scene " << scene.number << " step " << step;
        }
      } else if (stepFrames == 1 && check.mark != None) {
        // By the second frame a new mark must have appeared and a carried one must still be there.
        EXPECT_TRUE(markDrawn(check.mark)) << "scene " << scene.number << " step " << step;
      }
      if (!running) {
        EXPECT_EQ(step, scene.endStep) << "scene " << scene.number << " ended in another step";
      }
    }
    headless::SetLogging(false);
    // Tells a scene that stopped by itself from one cut off by the frame limit, such as a wait
    // that no input ends.
    EXPECT_FALSE(running) << "scene " << scene.number << " still runs after " << frames << " frames";
    // Without this count, a dialogue step that was skipped would go unnoticed, as its slot would
    // simply never be compared.
    EXPECT_EQ(slotsChecked.size(), firstSlots.size()) << "scene " << scene.number;
    // Space types on past the closing word's last 'S' in the same frame, into the "E" after the lines.
    const int typed = scene.lines + (scene.number == 18 && GetParam() == Input::SpaceHeld ? 1 : 0);
    // For scene 18 this is 38 with Space and 37 with clicks; elsewhere both inputs give the number
    // in the table.
    EXPECT_EQ(r.p.messageIndex, typed) << "scene " << scene.number << " stopped typing elsewhere";
    for (const Check& c : scene.checks) {
      // Does the same for the rows of the scene table, which also cover steps without dialogue,
      // and names the step that was missed.
      EXPECT_TRUE(checked.count(c.step)) << "scene " << scene.number << " never ran the first frame of step " << c.step;
    }
    // The resting state a scene ends in: the window below the picture and both portraits moved out
    // to their sides. The window is fully up at 0, and the portraits stand in place with a slide
    // of 0.
    EXPECT_EQ(r.p.windowY, 600);
    EXPECT_EQ(r.p.leftSlideX, -500);
    EXPECT_EQ(r.p.rightSlideX, 500);
  }
};

// All scenes run in one test on one player, in table order, so a flag or picture that a scene
// fails to set for itself can show up as a leftover of the scene before.
TEST_P(ScenePlay, EveryScenePlaysItsTableToTheEnd) {
  r.p.loadMissingImages();
  for (const Scene& scene : scenes()) {
    if (scene.number == 1) {
      // The briefing follows the opening crawl without a break.
      r.p.resetStory();
    } else {
      r.p.startScene(scene.number);
    }
    // The limit leaves ample room for the longest way, which for the briefing includes about 2700
    // frames of opening crawl that neither input here speeds up.
    playToEnd(scene, 20000);
    EXPECT_EQ(r.p.scene, scene.number);
    // Scenes 12, 14 and 18 use the centre slot. If one left it visible, its character would stand
    // in a following scene that has only a left and a right portrait.
    EXPECT_FALSE(r.p.centreVisible) << "scene " << scene.number << " leaves the centre slot shown";
  }
}

// The last argument names the two runs, so a failure reports SpaceHeld or ClicksOnly instead of an
// index. GoogleTest requires these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, ScenePlay, ::testing::Values(Input::SpaceHeld, Input::ClicksOnly),
                         [](const auto& info) { return info.param == Input::SpaceHeld ? "SpaceHeld" : "ClicksOnly"; });

}  // namespace
