#pragma once
// The two font faces of the Japanese edition, as the Shift-JIS strings the text calls take: the game's own texts
// and the story's.
constexpr const char* kGameFontFace = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";             // ＭＳ ゴシック
constexpr const char* kStoryFontFace = "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ Ｐゴシック

// The battle's font: the game's own texts at size 15, plain.
void useBattleFont();
