#pragma once
// A headless game past the title, the opening and the first stage's banner, for tests that drive one screen from
// there.
#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

struct PastTheTitle : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();
  void SetUp() override {
    ASSERT_TRUE(run.running);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
  }
};
