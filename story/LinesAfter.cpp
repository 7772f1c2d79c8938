// Lines of the scenes after the stages (codes as in LinesBefore.cpp).
#include "story/LinesAfter.h"

#include "story/LineTable.h"

namespace {

// After stage 0.
const char* const kScene11[] = {
    "初陣、お見事でした、王子。CS",
    "ふふん、俺が本気を出せばざっとこんなものさ。CS",
    "何事も、最初が肝心ですからね。CS",
    "最初が肝心なら、あとは手を抜いてもいいってこと？CS",
    "ど、どうしてそうなるのですか……。CS",
    "とにかく、お疲れさまでした。B@この調子で頑張りましょう。E",
};

// After stage 1: the big sister joins.
const char* const kScene12[] = {
    "おお、キオよ。元気にしておったか？CS",
    "あれ、父上じゃないか。こんなところまでどうしたの？CS",
    "お前のために、頼もしい味方を連れてきてやったぞ。CS",
    "味方？誰のこと？CS",
    "試験範囲は、ここまでよ！CS",
    "げっ、姉さん！？CS",
    "うむ。お前の姉貴分、しけんはんいここまで殿じゃ。CS",
    "陛下、お越しになっていたのですね。CS",
    "うむ。キオのために、味方を連れてきたのじゃ。CS",
    "試験範囲は、ここまでよ！CS",
    "あ、あなたは……しけんはんいここまで様！？CS",
    "ほっほっほ。皆、仲良くするのじゃぞ。CS",
    "しけんはんいここまでが仲間に加わった！E",
};

// After stage 2.
const char* const kScene13[] = {
    "王子、今回も見事な戦いぶりでした。CS",
    "……別に。たまたまだよ。CS",
    "つい先日まで、お部屋にこもっていた方とは思えませんね。CS",
    "失礼な！俺はネットの世界じゃ名の知れた男なんだぞ！CS",
    "そ、そうなのですか！？CS",
    "ああ！掲示板に一日百回は書き込んでたからな！B……あっ。CS",
    "……それを、引きこもりと言うのです。E",
};

// After stage 3: Teto joins.
const char* const kScene14[] = {
    "キオよ、また来たぞ。CS",
    "父上、また来たの？暇なんだなあ。CS",
    "今度も頼もしい味方を連れてきてやったぞ。CS",
    "テトだよっ！Bよろしくね、王子さま！CS",
    "……チェンジで。CS",
    "ちょっと！いきなりひどくない！？CS",
    "どうせなら、もっとこう、大人のお姉さんがいいなあ。CS",
    "ふーんだ！Bそっちこそ、@ぐうたら王子なんてお断りだもん！CS",
    "はいはい。じゃあ、お帰りはあちらです。CS",
    "……どうしても仲間にしてくれないなら……CS",
    "……どうするんだよ？CS",
    "王子さまの秘密の日記、国中にばらまいちゃうからね！CS",
    "な、なぜそれを！？CS",
    "テトが仲間に加わった！E",
};

// After stage 4: the two companions.
const char* const kScene15[] = {
    "テトだよっ！CS",
    "試験範囲は、ここまでよ！CS",
    "ねえねえ、このゲームってさ、テトの出番少なくない？CS",
    "いいこと、テト。B人生はね、@毎日が試験なのよ。C",
    "そして試験範囲は、いつもここまでとは限らないの。CS",
    "さすがお姉さま、深いね！E",
};

// After stage 5.
const char* const kScene16[] = {
    "最近、魔物の姿を見かけることが少なくなりました。CS",
    "王子の守りが、実を結んでいるのですね。CS",
    "ふーん。CS",
    "ですが、残った魔物たちが一か所に集まっているようです。@総力戦が近いでしょう。B油断なさらないでください。CS",
    "おそらく、それが最後の戦いです。覚悟を決めてください。CS",
    "最後の戦い、ねえ。そう言って、どうせ続きがあるんだろ？CS",
    "ほ、本当に最後です！CS",
    "……待てよ。続きがあったら、@また俺が戦うことになるのか。B最悪だ。CS",
    "王子、ふざけていると怒りますよ。CS",
    "ごめんごめん、ちゃんとやるってば。E",
};

// After stage 6: Kyouka leaves.
const char* const kScene17[] = {
    "なあ、キョウカ。B大事な話があるんだ。CS",
    "聞きません。B聞きたくありません。CS",
    "真面目な話なんだよ。CS",
    "私、お暇をいただきました。B今は旅の支度をしています。CS",
    "な……なんだって！？CS",
    "王子は見事に村を守り抜きました。B@今では、民からの評判も上々です。CS",
    "王子はご立派になられました。B@ですから、もう私は必要ありません。Bお世話になりました。CS",
    "そんな……。CS",
    "どうか、何も言わずに見送ってください。Bお願いします。CS",
    "……。CS",
    "では、失礼いたします。CS",
    "……。CS",
    "…………。CS",
    "……………………。CS",
    "……ふざけんなよ。E",
};

}  // namespace

// The tables have static storage, so the pointer given out stays valid for the whole run and the
// caller frees nothing. The strings are still UTF-8 and need toShiftJis before they are drawn.
int afterStageLines(int scene, const char* const** lines) {
  switch (scene) {
    // giveLines takes the array by reference and deduces its length, here 6, so a line added to a
    // table is counted without an edit in this switch.
    case 11: return giveLines(kScene11, lines);
    case 12: return giveLines(kScene12, lines);
    case 13: return giveLines(kScene13, lines);
    // In the eighth line B and @ stand apart: the text waits after its first words, then runs on
    // and breaks the row without a wait. The English line has the same codes in the same order.
    case 14: return giveLines(kScene14, lines);
    // The fourth line ends in C alone: the window clears but the step does not move on, so the
    // fifth line is typed in the same step.
    case 15: return giveLines(kScene15, lines);
    case 16: return giveLines(kScene16, lines);
    case 17: return giveLines(kScene17, lines);
    default: return 0;
  }
}
