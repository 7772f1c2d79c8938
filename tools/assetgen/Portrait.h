#pragma once
// The story portraits, one function per character; each writes its body and layer pictures under tatie/.

namespace portrait {
void kio();
void kyouka();
void ou();
void sikenhani();
void teto();
} // namespace portrait
