// English lines of the ending (codes as in LinesEnBefore.cpp).
#include "story/LinesEnEnding.h"

#include "story/LineTable.h"

namespace {

// Each string is one message of scene 18, reached by its index. This table and the Japanese one
// both have 37 entries in the same order, because the read marks are kept by scene and line for
// both editions; a line added or taken out must change in both. The 39 ^S codes match the 39
// dialogue steps of the script in ScenesEnding.cpp: 35 strings carry one, the narration ending in
// a bare ^C has none and shares its step with the next string, and the closing line carries four,
// one for each word.
const char* const kScene18[] = {
    // Kio confesses.
    "Kyouka. I love you. I have for a long time. A really long time.^C^S",
    "...^C^S",
    "What... am I supposed to do?^C^S",
    "...You don't want to?^C^S",
    "That is why I did not want to hear it. If you say that to me, I cannot refuse you.^C^S",
    "Then I'll quit being prince. No more complaints then, right?^C^S",
    "If you did that, the kingdom would fall into chaos.^B The people would suffer.^C^S",
    "That, I cannot allow.^C^S",
    "Kyouka...^C^S",
    // The King, not yet in sight; his words stay while the two make room, Kio answers below them.
    "Now, now, what's the harm? This love has my blessing!^@^S",
    "F-Father?! How long have you been there?!^C^S",
    "Y-Your Majesty?!^C^S",
    "I have no objection whatsoever!^B Do as you please! Hah!^C^S",
    "And I've already turned down every marriage offer, so not to worry!^C^S",
    "You're the best, Father! You really get it!^C^S",
    "Leave all the tiresome details to me!^C^S",
    "Please wait, Your Majesty! A marriage to another royal house is vital to the kingdom's stability!^C^S",
    "Kyouka.^B A man who cannot follow his own heart has no business ruling a kingdom!^C^S",
    "Or do you say Kio lacks what it takes to be king?^C^S",
    "...........................No.^C^S",
    // The two alone again.
    "So... I still haven't heard your answer.^C^S",
    "...^C^S",
    "Are you truly sure... about me?^C^S",
    "It's you or nobody.^C^S",
    "...Don't come crying to me if you regret it.^S",
    // Epilogue.
    ("And so, the prince and Kyouka were together at last.^B With the King's backing, news of their engagement "
     "soon spread across the land.^C"),
    "And then, time went by...^C^S",
    "Ahh... Dark, cramped places are so relaxing.^C^S",
    "There you are at last! Hiding in a storeroom, of all places!^C^S",
    "Uh-oh. Busted...^C^S",
    "Honestly, Your Highness!^C^S",
    "Hey, I was just taking a little break.^C^S",
    "Today is your coronation! Get ready this instant!^C^S",
    "Meh.^S",
    "Ah, he ran! Get back here, Your Highnessss!^C^S",
    "Whether Kio went on to become a fine king... is another story.^C^S",
    // The closing words, one at a time across the line.
    "        And^S  that's^S  the^S  end.^S",
};

}  // namespace

int englishEndingLines(int scene, const char* const** lines) {
  // `lines` stays untouched here, so a caller has to look at the count before using it.
  if (scene != 18) return 0;
  // The count comes from the array itself, 37 here, so no number has to follow a change to the
  // table.
  return giveLines(kScene18, lines);
}
