// kelmora-assetgen DIR: writes every picture, sound and music track of the game into DIR (the date/ folder).
#include "tools/assetgen/Common.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelmora-assetgen OUTPUT_DIR\n");
    return 2;
  }
  gen::setOutRoot(argv[1]);
  generateSprites();
  generateScreens();
  generateAudio();
  generateIcon();
  return 0;
}
