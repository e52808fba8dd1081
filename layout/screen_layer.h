#pragma once
// What every screen does the same way: it is a layer that describes itself to the runner, it is
// made into a scene of its own by createScene(what it is built with), and it hangs its touch and
// key handlers on the input dispatcher for as long as it lives.
//
// A screen derives from ScreenLayer<itself>, makes ScreenLayer<itself> a friend (the base calls
// its private constructor, with the arguments given to createScene or create, and init()), and
// builds itself in init(), which returns bool when building can fail.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "layout/screen_description.h"

template <class Screen> class ScreenLayer : public engine::Layer, public ScreenDescription {
public:
    // A new scene holding one new screen; the scene is empty when the screen failed to build.
    template <class... Args> static std::unique_ptr<engine::Scene> createScene(Args&&... args) {
        return sceneHolding(create(std::forward<Args>(args)...));
    }

    // A built screen, or nothing when building failed.
    template <class... Args> static std::unique_ptr<Screen> create(Args&&... args) {
        auto screen = std::unique_ptr<Screen>(new Screen(std::forward<Args>(args)...));
        if constexpr (std::is_same_v<decltype(screen->init()), bool>) {
            if (!screen->init()) {
                return nullptr;
            }
        } else {
            screen->init();
        }
        return screen;
    }

protected:
    using TouchHandler = engine::TouchListener::Handler;

    static std::unique_ptr<engine::Scene> sceneHolding(std::unique_ptr<Screen> screen) {
        auto scene = std::make_unique<engine::Scene>();
        if (screen) {
            scene->addChild(std::move(screen));
        }
        return scene;
    }

    // The screen hears touches through these handlers (an empty one hears nothing).
    engine::TouchListener* listenToTouches(TouchHandler onBegan, TouchHandler onMoved = {},
                                           TouchHandler onEnded = {},
                                           TouchHandler onCancelled = {}) {
        auto listener = std::make_unique<engine::TouchListener>();
        listener->onBegan = std::move(onBegan);
        listener->onMoved = std::move(onMoved);
        listener->onEnded = std::move(onEnded);
        listener->onCancelled = std::move(onCancelled);
        return engine::Engine::current().input().addTouchListener(*this, std::move(listener));
    }

    // The screen hears every released key through `onReleased`.
    engine::KeyListener* listenToKeyReleases(std::function<void(engine::Key)> onReleased,
                                             bool enabled = true) {
        auto listener = std::make_unique<engine::KeyListener>();
        listener->onReleased = std::move(onReleased);
        listener->setEnabled(enabled);
        return engine::Engine::current().input().addKeyListener(*this, std::move(listener));
    }

    // The screen hears the back key's release through `onBack`.
    engine::KeyListener* listenToBackKey(std::function<void()> onBack, bool enabled = true) {
        return listenToKeyReleases(
            [onBack = std::move(onBack)](engine::Key key) {
                if (key == engine::Key::Back) {
                    onBack();
                }
            },
            enabled);
    }
};
