#include "tools/assetgen/Common.h"

void generateSprites() {}
