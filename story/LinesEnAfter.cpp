// English lines of the scenes after the stages (codes as in LinesEnBefore.cpp).
#include "story/LinesEnAfter.h"

#include "story/LineTable.h"

namespace {

// After stage 0.
const char* const kScene11[] = {
    "A splendid first battle, Your Highness.^C^S",
    "Heh. That's what happens when I actually try.^C^S",
    "Well begun is half done, as they say.^C^S",
    "Half done? Great. So I can slack off for the other half.^C^S",
    "H-How did you arrive at that...?^C^S",
    "In any case, good work today.^B^@Let us keep it up.^E",
};

// After stage 1: the big sister joins.
const char* const kScene12[] = {
    "Kio, my boy! Hale and hearty, I trust? Hah!^C^S",
    "Huh, Father? What are you doing all the way out here?^C^S",
    "Bringing you a most splendid ally, that's what!^C^S",
    "An ally? Who?^C^S",
    "Pencils down! The exam ends here!^C^S",
    "Ugh, Sis?!^C^S",
    ("Indeed! As good as a big sister to you: Sikenhani, whose name, in the old tongue, means \"the exam ends "
     "here\"!^C^S"),
    "Your Majesty. I did not know you had come.^C^S",
    "Indeed I have! I've brought the boy an ally, you see!^C^S",
    "Pencils down! The exam ends here!^C^S",
    "Y-You are... Lady Sikenhani?!^C^S",
    "Ho ho ho! Now then, play nicely, all of you!^C^S",
    "Sikenhani has joined the party!^E",
};

// After stage 2.
const char* const kScene13[] = {
    "Another splendid battle, Your Highness.^C^S",
    "...Whatever. Just luck.^C^S",
    "Hard to believe you are the same person who never left his room until recently.^C^S",
    "How rude! I'll have you know I'm a big name on the net!^C^S",
    "I-Is that so?!^C^S",
    "Yeah! I posted on the message boards a hundred times a day!^B ...Oh.^C^S",
    "...That, Your Highness, is precisely what we call a shut-in.^E",
};

// After stage 3: Teto joins.
const char* const kScene14[] = {
    "Kio! Here I am again! Hah!^C^S",
    "Father, you came again? You sure have a lot of free time.^C^S",
    "And once again I bring you a splendid ally!^C^S",
    "Teto's here!^B Nice to meetcha, Prince!^C^S",
    "...Can I get a different one?^C^S",
    "Hey! That's super mean! Take it back!^C^S",
    "If I'm getting one, I'd rather have a grown-up, mature big-sister type.^C^S",
    "Hmph!^B Well, I don't want you either!^@Nobody wants a lazybones prince!^C^S",
    "Sure, sure. The exit's that way.^C^S",
    "...If you won't let me join, no matter what...^C^S",
    "...Then what?^C^S",
    "...then I'll read your secret diary out to the whole kingdom!^C^S",
    "H-How do you know about that?!^C^S",
    "Teto has joined the party!^E",
};

// After stage 4: the two companions.
const char* const kScene15[] = {
    "Teto's here!^C^S",
    "Pencils down! The exam ends here!^C^S",
    "Hey, hey, isn't it kinda weird that Teto's barely in this game?^C^S",
    "Listen well, Teto.^B In life, you see,^@every single day is an exam.^C",
    "And the exam does not always end here.^C^S",
    "Wow, Big Sis! That's so deep!^E",
};

// After stage 5.
const char* const kScene16[] = {
    "Lately, we have been seeing fewer and fewer monsters.^C^S",
    "Your defence must be bearing fruit, Your Highness.^C^S",
    "Huh. Neat.^C^S",
    ("However, the monsters that remain appear to be gathering in one place.^@An all-out battle is near.^B Please "
     "stay on your guard.^C^S"),
    "It will most likely be the last battle. Please steel yourself.^C^S",
    "\"The last battle,\" huh? That's what they always say right before the next one.^C^S",
    "I-I am entirely serious!^C^S",
    "And me saying \"that's what they always say\"...^@is also what they always say.^B Huh?^C^S",
    "Your Highness, if you keep fooling around, I will get angry.^C^S",
    "Sorry, sorry. I'll take it seriously. Promise.^E",
};

// After stage 6: Kyouka leaves.
const char* const kScene17[] = {
    "Hey, Kyouka.^B There's something important I need to tell you.^C^S",
    "I will not listen.^B I do not wish to hear it.^C^S",
    "I'm being serious here.^C^S",
    "I have resigned from your service.^B I am packing for my journey as we speak.^C^S",
    "Wh... What did you say?!^C^S",
    "You defended the village splendidly, Your Highness.^B^@The people speak very highly of you now.^C^S",
    "You have grown into a fine prince.^B^@So you no longer need me.^B Thank you for everything.^C^S",
    "No way...^C^S",
    "Please, just see me off without a word.^B I beg you.^C^S",
    "...^C^S",
    "Farewell, Your Highness.^C^S",
    "...^C^S",
    "......^C^S",
    "............^C^S",
    "...Like hell I'll let it end like this.^E",
};

}  // namespace

// The count comes from the array's type: giveLines deduces N from the table it is handed, so
// adding or removing a line changes the result with no number to update by hand. The pointer
// stored in `lines` refers to a constant table of static storage, so it stays valid for the whole
// run and the caller must not free it. The case number is the stage just fought plus 11: stage 0
// gives 11, stage 6 gives 17.
int englishAfterStageLines(int scene, const char* const** lines) {
  switch (scene) {
    case 11: return giveLines(kScene11, lines);
    // Gives 13, not 14: the two adjacent literals of the long introduction are joined before the
    // array is counted. A comma between them would make two lines and shift every later index by
    // one.
    case 12: return giveLines(kScene12, lines);
    case 13: return giveLines(kScene13, lines);
    // Gives 14. The exam-free rebuke near the middle holds a ^B and a ^@ inside one string, so
    // codes within a line change its rows and waits but not the count.
    case 14: return giveLines(kScene14, lines);
    // Gives 6 lines for only 5 steps. The fourth line ends in ^C without ^S, so after the clear
    // the typewriter runs on into the fifth within the same step and under the same speaker.
    case 15: return giveLines(kScene15, lines);
    // In this table ^@ stands between two words with no space around it; the new row is what keeps
    // them apart, so removing the code means putting a space there.
    case 16: return giveLines(kScene16, lines);
    // Gives 15. The lines made only of dots are counted like the others and each ends a step, so
    // dropping one as a duplicate would move the lines after it to other indexes.
    case 17: return giveLines(kScene17, lines);
    // `lines` is left unwritten here, so a caller must look at the count before it reads through
    // the pointer.
    default: return 0;
  }
}
