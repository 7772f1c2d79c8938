// The ten unit description cards shown in the battle menu: what each fighter does, in a player's words.
#include "tools/assetgen/Common.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

#include <string>

namespace screens {
namespace {

using pal::Rgb;

// One row of kCards. Rows are filled by position, so changing the field order means changing all
// ten rows with it.
struct UnitCard {
  // Base name without folder or extension. It picks both the sheet read from unit/ and the card
  // written to unit_setumei/.
  const char* file;
  ui::Words name;
  ui::Words role;
  Rgb color;
  ui::Words reach;  // attack range in words
  ui::Words air;    // can it reach birds: the Japanese mark, the whole English line
  ui::Words cost;   // recruit price, or companion
  // Printed as a rate, not a total: 270 becomes "270G×Lv".
  int levelPrice;   // gold per level for a level-up
  ui::Words text;
};

// English says what reaches the birds: the Jester never attacks, its marks do.
const ui::Words kNoAir{"×", "Hits birds: no"}, kAir{"○", "Hits birds: yes"}, kMarksAir{"○", "Marks birds: yes"};
// Takes the place of a hire price in the cost row of the three companions.
const ui::Words kAlly{"仲間（雇用不可）", "Ally (not for hire)"};
const ui::Words kShort{"短い", "short"}, kLong{"長い", "long"}, kNone{"なし", "none"};

// Prices and descriptions are literals that card() prints as they stand, so a change to the game's
// numbers has to be repeated here. Keep the 10 equal to the number of rows: a missing row would
// leave a zeroed entry whose null file name card() would still use.
const UnitCard kCards[10] = {
    {"sensi", {"剣士", "Swordsman"}, {"近接攻撃", "Melee"}, pal::rgb(0x7C8FB0), kShort, kNoAir,
     {"雇用：150G", "Hire: 150G"}, 270,
     {"目の前の敵を剣でなぎ払う。振りの範囲にいる敵すべてに一度にダメージを与える。鳥には届かない。",
      "Sweeps the foes in front with a sword, hurting every enemy in the swing at once. Cannot reach birds."}},
    {"tate", {"盾兵", "Guard"}, {"壁役", "Blocker"}, pal::rgb(0x9A7A52), kNone, kNoAir, {"雇用：100G", "Hire: 100G"},
     240,
     {"攻撃はしないが、とても打たれ強い。敵の通り道に置いて進軍を食い止めよう。攻撃してきた敵の方を向いて守る。",
      "Never attacks, but can take a beating. Block the monsters' path to halt their march; turns to face "
      "attackers."}},
    {"yumi", {"弓兵", "Archer"}, {"遠距離", "Ranged"}, pal::uiGreen, kLong, kAir, {"雇用：200G", "Hire: 200G"}, 380,
     {"離れた敵を矢で狙い撃つ。矢は1体に当たると消える。空を飛ぶ鳥も撃ち落とせる。打たれ弱いので前に出さないこと。",
      "Shoots distant foes; each arrow stops at the first enemy it hits. Brings down birds too. Fragile: keep "
      "away from the front."}},
    {"maho", {"魔法使い", "Mage"}, {"範囲魔法", "Area magic"}, pal::birdPurple, {"とても長い", "very long"}, kAir,
     {"雇用：350G", "Hire: 350G"}, 420,
     {"狙った敵の足元で魔法が炸裂し、周りの敵もまとめて攻撃する。ゴーレムの装甲を無視し、鳥にも届く。黄スライムには効かない。",
      "Magic bursts under the target and hits the foes around it. Ignores golem armour, reaches birds, but not "
      "yellow slimes."}},
    {"touzoku", {"盗賊", "Thief"}, {"回転斬り", "Spin slash"}, pal::rgb(0x5A5A66), kShort, kNoAir,
     {"雇用：300G", "Hire: 300G"}, 470,
     {"周りの敵すべてを4回続けて切りつける。ときどき3倍のダメージ。敵に囲まれる場所に置くと強い。",
      "Slashes every foe around four times in a row, now and then for triple damage. Best where the enemies "
      "crowd in."}},
    {"piero", {"道化師", "Jester"}, {"支援", "Support"}, pal::rgb(0xE27AAE), kShort, kMarksAir, {"雇用：200G", "Hire: 200G"},
     150,
     {"攻撃はしないが、周りの敵に印をつける。印のついた敵を倒すと、もらえるゴールドがレベルと同じ％だけ増える。",
      "Never attacks, but marks the foes nearby. A marked foe that falls pays more gold: 1% more for every "
      "level."}},
    {"juujin", {"獣人", "Beastman"}, {"重い一撃", "Heavy blow"}, pal::slimeOrange, {"ふつう", "medium"}, kNoAir,
     {"雇用：500G", "Hire: 500G"}, 600,
     {"動きは遅いが強烈な一撃で、範囲の敵をまとめて攻撃する。HPも高い。レベルを上げると攻撃の間隔がぐっと短くなる。",
      "Slow, but each mighty blow hits every foe in reach. Plenty of HP. Levelling up cuts the wait between "
      "blows."}},
    {"kyouka", {"キョウカ", "Kyouka"}, {"投げナイフ", "Knives"}, pal::hairKyouka, kLong, kAir, kAlly, 320,
     {"王子に仕える従者。ナイフを投げ、その先にいる敵を最大3体まで貫く。空を飛ぶ鳥にも届く。",
      "The prince's attendant. Her thrown knives pierce up to three foes in a line, and reach flying birds too."}},
    {"sikenhani", {"シケンハニ", "Sikenhani"}, {"受け流し", "Parry"}, pal::hairSikenhani, kNone,
     {"反撃のみ", "Hits birds: counter only"}, kAlly, 260,
     {"自分からは攻撃しない。弱い攻撃は受け流し、レベルが高いほど3倍の反撃を返しやすい。敵の通り道に立たせよう。",
      "Never strikes first. Parries weak blows, and the higher her level, the likelier a triple counter. Stand her "
      "in their way."}},
    {"teto", {"テト", "Teto"}, {"オーラ", "Aura"}, pal::hairTeto, kNone, kNoAir, kAlly, 700,
     {"攻撃はしない。周りの8マスにいる味方にレベル分のオーラを与え、攻撃力を上げる。",
      "Never attacks. Gives the allies on the 8 cells around her an aura as strong as her level, raising their "
      "attack."}},
};

// Paints back to front on a 240 x 225 canvas: window, header, portrait, facts, then description.
// The positions are fixed pixels, so moving one block means checking its neighbours.
void card(const UnitCard& u) {
  ui::Canvas c = ui::canvas(240, 225);
  cairo_t* cr = c.cr;
  ui::window(cr, 0, 0, 240, 225, 8, 12);
  // Name and role.
  ui::TextStyle name;
  name.size = 21;
  name.bold = 0.9;
  name.align = ui::Align::Left;
  // Measured at size 21 first, then shrunk in proportion if wider than 118. A name 236 wide would
  // drop to size 10.5, which keeps it clear of the role tag at x 142.
  double nw = ui::textWidth(u.name, name);
  if (nw > 118) name.size *= 118 / nw;
  ui::text(cr, u.name, 18, 11, 122, 30, name);
  ui::roundRect(cr, 142, 15, 84, 22, 6);
  ui::vgrad(cr, 15, 37, ui::shade(u.color, 1.2), ui::shade(u.color, 0.8));
  // Keeps the tag's path alive so the next line can outline the same shape.
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 1.4);
  ui::TextStyle role = ui::labelStyle(ui::Tone::Red, 12);
  ui::text(cr, u.role, 142, 15, 84, 21, role);
  ui::diamondRule(cr, 16, 224, 44);
  // The fighter itself (frame 0 of its sheet, drawn just before these cards), then the key facts.
  ui::inset(cr, 14, 50, 50, 72, 6, pal::parchment);
  // Cairo returns an error surface rather than null when the file can't be read, hence the status
  // check. On failure the card is still made, with an empty portrait frame.
  cairo_surface_t* sheet = cairo_image_surface_create_from_png(gen::outPath(std::string("unit/") + u.file + ".png").c_str());
  if (cairo_surface_status(sheet) == CAIRO_STATUS_SUCCESS) {
    cairo_save(cr);
    // The sheet's origin lands on this corner, so the 32 x 64 clip shows just its top-left cell.
    // Without the clip the other frames would spill over the card. The cell sits centred in the 50
    // x 72 inset, with margins of 9 and 4.
    cairo_rectangle(cr, 23, 54, 32, 64);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet, 23, 54);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // Needed on both paths, since an error surface may be destroyed too.
  cairo_surface_destroy(sheet);
  ui::TextStyle fact;
  fact.size = 12;
  fact.bold = 0.4;
  fact.align = ui::Align::Left;
  ui::inset(cr, 70, 50, 156, 72, 5, pal::parchment);
  // Four rows of 17 start at y 52, 69, 86 and 103 and end at 120, just inside the inset's lower
  // edge at 122.
  ui::text(cr, {"射程：" + u.reach.ja, "Range: " + u.reach.en}, 78, 52, 146, 17, fact);
  // Only the Japanese gets a prefix here, because the English string already holds the full line.
  ui::text(cr, {"対空：" + u.air.ja, u.air.en}, 78, 69, 146, 17, fact);
  ui::text(cr, u.cost, 78, 86, 146, 17, fact);
  const std::string price = std::to_string(u.levelPrice) + "G";
  ui::text(cr, {"強化：" + price + "×Lv", "Level up: " + price + " × Lv"}, 78, 103, 146, 17, fact);
  // What it does.
  ui::TextStyle body;
  body.size = 13;
  body.bold = 0.3;
  body.align = ui::Align::Left;
  body.wrap = true;
  body.spacing = 3;
  body.top = true;
  // The wrapped text has y 128 to 214 to itself, so a longer description has to fit those 86
  // pixels.
  ui::text(cr, u.text, 17, 128, 208, 86, body);
  ui::finish(c, std::string("unit_setumei/") + u.file + ".png");
}

} // namespace

// Reads the unit sheets back from the output folder, so they must be written before this runs.
void unitInfo() {
  for (const UnitCard& u : kCards) card(u);
}

} // namespace screens
