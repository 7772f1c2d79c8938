#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

namespace screens {
void sidePanel() {}
} // namespace screens
