// Lines of the ending (codes as in LinesBefore.cpp).
#include "story/LinesEnding.h"

#include "story/LineTable.h"

namespace {

const char* const kScene18[] = {
    // Kio confesses.
    "キョウカ。お前のことが好きだ。ずっと前から、ずっとだ。CS",
    "……。CS",
    "私は……どうすればいいのでしょう。CS",
    "……嫌、なのか？CS",
    "だから、聞きたくなかったのです。@王子にそう言われたら、私には断れませんから。CS",
    "だったら、俺は王子をやめる。それなら文句ないだろ？CS",
    "そんなことをすれば、国が乱れます。B民が苦しみます。CS",
    "それだけは、許されません。CS",
    "キョウカ……。CS",
    // The King, not yet in sight; his words stay while the two make room, Kio answers below them.
    "よいではないか。その恋、わしが許そう。@S",
    "ち、父上！？いつからそこに！？CS",
    "へ、陛下！？CS",
    "わしは反対などせんよ。B好きにするがよい。CS",
    "縁談の申し込みなら、もう全部断っておいたわい。CS",
    "さすが父上、話がわかる！CS",
    "細かいことは、わしに任せておけ。CS",
    "お待ちください、陛下！@他国との縁組みは、国の安定に欠かせません！CS",
    "キョウカよ。B自分の心ひとつ貫けぬ者に、国は背負えんよ。CS",
    "それとも、キオには王の器がないと申すか？CS",
    "…………………………いいえ。CS",
    // The two alone again.
    "それで……まだ返事を聞いてないんだけど。CS",
    "……。CS",
    "本当に、私でよろしいのですか？CS",
    "お前じゃなきゃ、嫌だ。CS",
    "……後悔しても、知りませんからね。S",
    // Epilogue.
    "こうして、王子とキョウカは結ばれた。B王様の後押しもあり、二人の婚約はすぐに国中に知れ渡った。C",
    "そして、月日は流れ……。CS",
    "はあ……暗くて狭いところは落ち着くなあ。CS",
    "やっと見つけましたよ！こんな物置に隠れていたんですね！CS",
    "げっ、見つかった……。CS",
    "もうっ、王子ったら！CS",
    "いや、ちょっと休んでただけだって。CS",
    "今日は即位の儀ですよ！早く支度をしてください！CS",
    "だりぃS",
    "あっ、逃げた！待ちなさい、王子ーっ！CS",
    "キオが立派な王様になれたかどうかは……また別のお話。CS",
    // The closing word, one character at a time across the line.
    "　　　　おS　しS　まS　いS",
};

}  // namespace

int endingLines(int scene, const char* const** lines) {
  if (scene != 18) return 0;
  return giveLines(kScene18, lines);
}
