// English lines of the scenes before the stages. Codes follow the marker: ^@ new line, ^B wait, ^C wait and clear,
// ^E wait and end the step, ^S next step at once. Lines break by themselves at spaces.
#include "story/LinesEnBefore.h"

#include "story/LineTable.h"

namespace {

// Before stage 0: the briefing.
const char* const kScene1[] = {
    "Your Highness, your very first battle at last.^B Are you nervous?^C^S",
    "Ah well. It was a short life, but a cosy one. Father, sorry for checking out early.^C^S",
    ("Please don't say such ominous things. You will be giving orders from the back. You are in no danger "
     "whatsoever.^C^S"),
    "Before we begin, shall I explain the rules of the defence?^C^S",
    "Nah, I'm good. I'll read the manual.^C^S",
    "Goodness. Learning on your own initiative? How very commendable.^C^S",
    "The monsters on this first field appear to be slimes, and only slimes.^C",
    "A slime's abilities depend on its colour.^C",
    "Blue slimes are the most common kind.^B^@Orange slimes are fast, so keep a close eye on them.^B^@",
    "Green slimes slowly heal their wounds.^B^@Yellow slimes shrug off magic entirely.^B^@",
    "And the white slime is the leader of the pack.^C^S",
    "I will be fighting as well. My throwing knives can pierce up to three enemies at once.^C^S",
    ("The village lies on the left of the field, and the monsters come from the right.^B^@Please defend it to the "
     "end, Your Highness.^E"),
};

// Before stage 1: golems.
const char* const kScene2[] = {
    "Your Highness, it seems golems have joined the monster horde this time.^C",
    "Golems hit hard, and their stony bodies reduce the damage they take.^C^S",
    "Hard, huh? Then let's not hit them. We can just admire them from over here.^C^S",
    "While you admire them, they will trample the village flat.^C^S",
    "Yellow golems keep to the route they set out on, and attack whatever blocks their way.^C^S",
    "So they never change their plans, no matter what. Reminds me of someone.^C^S",
    "Blue and red golems march straight to the left, smashing every obstacle they meet.^C^S",
    "So I build a nice fence and they just wreck it? There goes my motivation.^C^S",
    "And their leader is a great red golem. Its attacks reach far, so please be careful.^C^S",
    "A mage's spells ignore a golem's stony armour.^B^@Mages are fragile, though, so please keep them safe.^C^S",
    "So basically: protect the village, and protect the team. Got it.^C^S",
    "Exactly. Now then, shall we?^E",
};

// Before stage 2: birds.
const char* const kScene3[] = {
    "Your Highness, it seems birds have joined the monster horde.^C^S",
    "B-Birds?!^C^S",
    "Yes. Birds.^C^S",
    "You don't mean the ones that screech outside my window every single morning and ruin my sleep?!^C^S",
    "I do! Those very birds!^C^S",
    "Unforgivable! I'll wipe out every last one of them!^C^S",
    "That's the spirit, Your Highness!^C^S",
    ("Birds fly right over obstacles, but they are not very sturdy.^B^@They come in great numbers, though, so stay "
     "alert.^C"),
    ("Black birds fly straight at us.^B^@Purple birds attack now and then.^B^@Red birds are the leaders, and flit "
     "about on a whim.^C^S"),
    "Only attacks with a long reach can hit a bird.^C",
    "Bringing archers would be wise.^E",
};

// Before stage 3: wisps.
const char* const kScene4[] = {
    "This time, it seems wisps have joined the monster horde.^C^S",
    "Wisps never attack first, but they strike back when attacked.^C^S",
    "Oh, so they're pacifists. Just like me.^C^S",
    "A yellow wisp shoots back at whoever shoots it.^B^@",
    "A green wisp explodes when it is destroyed.^C^S",
    "They blow up even after you beat them? Pests to the very end.^C^S",
    "The blue wisp is their leader.^B^S Its blast spreads much wider than a green one's.^C^S",
    "So anyone low on hit points had better stay clear of the blasts.^C^S",
    "Exactly. Please mind where you place them.^E",
};

// Before stage 4.
const char* const kScene5[] = {
    "There seem to be no new kinds of monster this time.^@However...^C^S",
    "However what? Don't leave me hanging. Just say it.^C^S",
    "We cannot know what will appear.^C^S",
    "Isn't that always the case?^C^S",
    "Please be ready to fight whatever comes.^C^S",
    "They say the prepared have nothing to fear. Then again, neither do the sleeping.^C^S",
    "The monsters seem to mean business this time. Let us stay sharp!^C^S",
    "...Wonder what's for dinner tonight.^E",
};

// Before stage 5.
const char* const kScene6[] = {
    "The monsters are the same as before... but there are strangely few of them.^C^S",
    "You're overthinking it. Keep worrying like that and you'll get wrinkles, you know?^C^S",
    "...I beg your pardon. What did you just say?^C^S",
    "N-Nothing! Let's be careful out there! Yep!^E",
};

// Before stage 6, announced as the last battle.
const char* const kScene7[] = {
    "Your Highness, this is the final battle at last.^B^@It will be the hardest one yet.^C^S",
    "I have nothing more to teach you. Please give it everything you have.^C^S",
    "Everything, huh? My everything lasts about three minutes, tops.^C^S",
    "Looking back, so much has happened, hasn't it?^C^S",
    ("Before my first battle, I was saying goodbye to Father.^B^@Then golems wrecked my fences,^B^@and birds "
     "wrecked my lie-ins...^C^S"),
    "You have truly grown into a fine prince, Your Highness.^C^S",
    "Y-You think so...?^C^S",
    "I do. Are you ready?^B Then let us begin.^E",
};

// Before stage 7: Kyouka stands in his way.
const char* const kScene8[] = {
    "...^C^S",
    "So it has come to this after all...^C^S",
    "But there is no turning back now.^C^S",
    "Kyouka!^C^S",
    "Y-Your Highness?! What are you doing here?!^C^S",
    "Please. Just hear me out.^C^S",
    "I will not.^C^S",
    "Why not?! Would it kill you to listen for one minute?!^C^S",
    "You and I are of far too different a station, Your Highness.^C^S",
    "I don't care about rank! I can't lie about how I feel!^C^S",
    "That is quite enough!^C^S",
    "No, YOU'VE said quite enough!^C^S",
    "...Very well. I shall get past you, by force if I must.^C^S",
    "Then I'll just have to stop you!^E",
};

}  // namespace

// Works like its counterpart for the scenes after the stages, but the case number is the coming
// stage plus 1: stage 0 gives 1, stage 7 gives 8. The order within a table matters, because
// englishLine picks a line by scene and index; a line inserted in the middle renumbers all that
// follow it. Text must stay printable ASCII, since the English typewriter takes one byte as one
// letter, and a literal ^ would be read as a code marker.
int englishBeforeStageLines(int scene, const char* const** lines) {
  switch (scene) {
    // Gives 13 lines for 9 steps, so lines and steps must not be taken as equal. The seventh to
    // eleventh lines form one step: the first two end in ^C, the next two in ^B^@, and only the
    // fifth has ^S. The slime colours therefore gather in one window without a clearing, which
    // makes a single backlog entry of a little over 200 bytes, well within kBacklogTextBytes.
    case 1: return giveLines(kScene1, lines);
    // Gives 12 lines for 11 steps: the opening line ends in ^C alone, so the golems' description
    // after it is still the same speaker's step on a cleared window.
    case 2: return giveLines(kScene2, lines);
    // Gives 11 lines for 9 steps. Two pairs share a step: the lines on how birds fly and on their
    // colours, and the closing two about reach and archers. In each pair the first line ends in ^C
    // without ^S; adding one there would use up a step too early and put the following text under
    // the next step's speaker.
    case 3: return giveLines(kScene3, lines);
    // The one table here with ^S inside a line. In the blue wisp's line the step ends after the
    // first sentence, and the rest of the same string is typed for the next step. No clear comes
    // between them, so the space after the code is what separates the two sentences. The yellow
    // wisp's line ends in ^B^@ without ^S and shares its step with the green one's. The scene thus
    // has 9 lines and also 9 steps, though they do not pair up one to one.
    case 4: return giveLines(kScene4, lines);
    // Gives 8 lines, one step each. The ^@ in the first line only starts a new row; without a ^B
    // before it the typing does not wait there.
    case 5: return giveLines(kScene5, lines);
    // The shortest table, with 4 lines: three end in ^C^S and the last in ^E.
    case 6: return giveLines(kScene6, lines);
    // Gives 8. The recollection written as two literals is one line, and the space before the
    // first literal's closing quote is needed, or the joined text would run two words together.
    case 7: return giveLines(kScene7, lines);
    // Gives 14, one step a line. The speakers alternate quickly, so a lost ^S would let one
    // speaker's step run on into the other's reply.
    case 8: return giveLines(kScene8, lines);
    // Returns without touching `lines`, so a count of 0 means the pointer holds whatever the
    // caller put there. englishLine's contract covers such a scene by handing out ^E.
    default: return 0;
  }
}
