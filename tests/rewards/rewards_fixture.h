/*
 * Gives a test a running engine that knows its images by name and size, a scene, and an empty
 * layer to build on. All of it is set up in the constructor, before the test body starts, and the
 * destructor publishes the 640 by 1136 screen adaptation. A test can get a node's place from
 * worldCentre and hand that point to tap, which goes straight to the engine's input dispatcher.
 */
#pragma once
// A running screen with the popup images in the asset folder, and touches in view points.
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/input_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "layout/screen_adaptation.h"
#include "tests/engine_scene/scene_test_support.h"

namespace rewards_test {

class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() {
        struct Image {
            const char* name;
            int width, height;
        };
        for (const Image& image : {
                 // Only the first entry names Image: the list's element type is deduced from it,
                 // and the plain braces after it are then converted.
                 Image{"BG_BLACK.png", 64, 64},
                 {"Video_popup_New.png", 500, 420},
                 {"Popup_POP.png", 500, 420},
                 {"EarnCoin_close.png", 70, 70},
                 {"Popup_Watch_Vidseo.png", 240, 80},
                 {"MN_Loading_bg.png", 220, 220},
                 {"MN_Loading_0.png", 110, 110},
                 {"MN_Loading_1.png", 160, 40},
                 {"MN_Loading_2.png", 160, 40},
                 {"MN_Loading_3.png", 160, 40},
                 {"MN_Loading_4.png", 160, 40},
                 {"EarnCoin_Coin1.png", 48, 48},
                 {"EarnCoin_Coin.png", 110, 110},
                 {"EarnCoin_Popup.png", 560, 560},
                 {"EarnCoin_Popup_Back.png", 520, 520},
                 {"EarnCoin_Light.png", 300, 300},
                 {"MN_coin_box.png", 200, 150},
                 {"MN_media1.png", 60, 40},
                 {"MN_media2.png", 60, 40},
                 {"EarnCoin_Time_Btn.png", 360, 70},
                 {"EarnCoin_Watch_Again.png", 300, 90},
                 {"EarnCoin_Reduce_Time.png", 300, 90},
                 {"MN_red.png", 44, 44},
             })
            t.addImage(image.name, image.width, image.height);
        scene = t.runScene();
        screen = scene->addChild(std::make_unique<engine::Layer>());
    }
    // Published after each test, so that a test which published another screen size does not pass
    // it on to the next.
    ~RewardsTest() override { publishScreenAdaptation(adaptScreen({640, 1136})); }

    // A tap: press and release at one view point.
    void tap(engine::Vec2 point) {
        // Both calls carry touch id 1, which makes them one touch; no move and no frame comes
        // between them.
        t.engine->input().touchBegan(1, point);
        t.engine->input().touchEnded(1, point);
    }
    static engine::Vec2 worldCentre(const engine::Node& node) {
        // The centre is taken in the node's own space and then converted: a node of 240 by 80
        // gives (120, 40) before conversion.
        const engine::Size size = node.contentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    scene_test::TestEngine t;
    engine::Scene* scene = nullptr;
    engine::Layer* screen = nullptr;
};

} // namespace rewards_test
