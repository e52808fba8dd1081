// The window leaves OpenGL ES for its own software renderer when the GL renderer draws on the
// CPU, whatever the driver's capitals and version say.
#include "platform/desktop/renderer_choice.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(RendererChoice, ARasteriserOnTheCpuIsToldFromAGpu) {
    const struct {
        const char* glRenderer;
        bool onTheCpu;
    } renderers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"unknown", false},
    };
    for (const auto& renderer : renderers)
        EXPECT_EQ(isSoftwareRasteriser(renderer.glRenderer), renderer.onTheCpu)
            << renderer.glRenderer;
}

} // namespace
} // namespace desktop
