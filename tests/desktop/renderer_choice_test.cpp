// The window leaves OpenGL ES for its own software renderer when the GL renderer draws on the
// CPU, whatever the driver's capitals and version say.
#include "platform/desktop/renderer_choice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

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

// A machine without a graphics device (a container, a virtual machine without one, a server) is
// told from its /dev without starting a GL driver.
TEST(RendererChoice, AGraphicsDeviceIsADriCardARenderNodeOrNvidias) {
    const struct {
        const char* name;
        std::vector<std::string> devices;
        bool found;
    } machines[] = {
        {"none", {}, false},
        {"empty dri folder", {"dri/"}, false},
        {"dri card", {"dri/card0"}, true},
        {"render node only", {"dri/renderD128"}, true},
        {"nvidia", {"nvidia0", "nvidiactl"}, true},
        {"other devices", {"null", "dri/by-path/"}, false},
    };
    for (const auto& machine : machines) {
        TempDir dev;
        for (const std::string& device : machine.devices) {
            const auto path = dev / device;
            std::filesystem::create_directories(device.ends_with('/') ? path : path.parent_path());
            if (!device.ends_with('/'))
                std::ofstream(path) << "";
        }
        EXPECT_EQ(hasGraphicsDevice(dev.path()), machine.found) << machine.name;
    }
}

} // namespace
} // namespace desktop
