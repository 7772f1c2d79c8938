#include "tools/assetgen/Common.h"

void generateAudio() {}
