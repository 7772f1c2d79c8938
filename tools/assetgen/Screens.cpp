#include "tools/assetgen/Common.h"

void generateScreens() {}
