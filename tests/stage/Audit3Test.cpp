// Board input checks found by going over the battle screen: a middle click withdraws only what stands under
// the mouse.
#include "tests/stage/HudFixture.h"

namespace {

using BattleScreenAudit = BattleScreen;

// The hovered cell keeps its last value while the mouse is over the side panel; a middle click there must not
// withdraw the fighter that was hovered last.
TEST_F(BattleScreenAudit, AMiddleClickWithdrawsOnlyTheFighterUnderTheMouse) {
  struct Case { const char* where; int x, y; bool withdrawn; } cases[] = {
      {"on the fighter's cell", cellX(17), cellY(6), true},
      {"last pixel column of the cell", 575, cellY(6), true},
      {"entry column beside it", 607, cellY(6), false},
      {"first pixel of the side panel, same row", 608, cellY(6), false},
      {"side panel, same row", 700, cellY(6), false},
      {"below the board", cellX(17), 565, false},
  };
  g.middleClickRemove = 1;
  for (const Case& c : cases) {
    if (!g.fighters[0].active) {
      run.frames(1);  // the battle tick takes a withdrawn fighter back into the reserve
      putOnBoard(0, 17, 6);
    }
    run.move(cellX(17), cellY(6));
    run.frames(1);
    ASSERT_EQ(g.hoverCol, 17) << c.where;
    ASSERT_EQ(g.hoverRow, 6) << c.where;
    click(c.x, c.y, 2);
    EXPECT_EQ(!g.fighters[0].active, c.withdrawn) << c.where;
    EXPECT_EQ(g.selectedIndex, -1) << c.where;
  }
}

}  // namespace
