// The save window's saved panel: it shows the digit of the slot just saved into, and only for slots 1 to 3.
#include <gtest/gtest.h>

#include "menus/SaveWindow.h"
#include "tests/support/PastTheTitle.h"

namespace {

using SaveWindow = PastTheTitle;

TEST_F(SaveWindow, TheSavedPanelShowsOnlyTheDigitsOfSlotsOneToThree) {
  g.saveWindowActive = 1;
  for (int bonus : {1, 2, 3, 4, 7, 10}) {
    g.clearBonus[1] = bonus;
    headless::SetLogging(true);
    headless::ClearCalls();
    saveWindowFrame(g);
    headless::SetLogging(false);
    bool panel = false;
    int digit = 0;
    for (const headless::Call& c : headless::Calls()) {
      if (c.op != headless::Op::Blit) continue;
      if (c.handle == g.intermissionSavedImage && c.x == 365 && c.y == 50) panel = true;
      if (c.x == 427 && c.y == 83) {
        digit = c.handle;
        EXPECT_EQ(c.a, 0) << "the digit is drawn opaque";
      }
    }
    EXPECT_TRUE(panel) << bonus;
    EXPECT_EQ(digit, bonus <= 3 ? g.slotDigits[bonus - 1] : 0) << bonus;
  }
}

}  // namespace
