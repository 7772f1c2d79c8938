// The window's renderer: SDL's software one where OpenGL would run on the processor, the accelerated one where
// there may be a GPU, and the setting's word over both.
#include <gtest/gtest.h>

#include "platform/PlatformHeadless.h"

namespace {

struct Choice {
  const char* setting;
  bool gpuPossible;
  const char* glRenderer;
  bool software;
};

TEST(RendererChoice, SoftwareWhereOpenGlRunsOnTheProcessorAndTheSettingDecidesFirst) {
  const Choice cases[] = {
      // Before OpenGL is asked: an X server without direct rendering has only Mesa's software OpenGL.
      {nullptr, false, nullptr, true},
      {nullptr, true, nullptr, false},
      // Once asked: the rasterisers that run on the processor, however they are written.
      {nullptr, true, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {nullptr, true, "softpipe", true},
      {nullptr, true, "Mesa DRI swrast", true},
      {nullptr, true, "Software Rasterizer", true},
      {nullptr, true, "Google SwiftShader", true},
      {nullptr, true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {nullptr, true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {nullptr, true, "AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {nullptr, true, "", false},
      // The setting: either word, in any case, wins; anything else leaves the choice automatic.
      {"software", true, "NVIDIA GeForce GTX 1060/PCIe/SSE2", true},
      {"Software", true, nullptr, true},
      {"accelerated", false, nullptr, false},
      {"ACCELERATED", true, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
      {"", false, nullptr, true},
      {"gpu", true, "llvmpipe", true},
      {"gpu", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
  };
  for (const Choice& c : cases) {
    EXPECT_EQ(headless::UseSoftwareRenderer(c.setting, c.gpuPossible, c.glRenderer), c.software)
        << (c.setting ? c.setting : "(no setting)") << ", gpu possible " << c.gpuPossible << ", "
        << (c.glRenderer ? c.glRenderer : "(not asked)");
  }
}

}  // namespace
