// kelmora-assetgen DIR [REPORT [TEXTS]]: writes every picture, sound and music track of the game into DIR (the
// date/ folder), the English edition's pictures with words into DIR/en/, and, if asked, the report of the English
// words drawn (what the tests check for fit) into REPORT and the report of how every text of both editions reads
// (size and contrast) into TEXTS.
#include "tools/assetgen/Common.h"
#include "tools/assetgen/Edition.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: kelmora-assetgen OUTPUT_DIR [WORDS_REPORT [TEXT_REPORT]]\n");
    return 2;
  }
  gen::setOutRoot(argv[1]);
  generateSprites();
  generateScreens();
  generateAudio();
  generateIcon();
  gen::setEdition(gen::Edition::English);
  generateScreens();
  if (argc >= 3 && !gen::writeWordsReport(argv[2])) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", argv[2]);
    return 1;
  }
  if (argc == 4 && !gen::writeTextReport(argv[3])) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
