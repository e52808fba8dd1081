#pragma once
// How one screen opens another without knowing it: a screen asks for a screen by name, and the
// router builds it with the maker the game gave it at start-up (the game's makers hand each
// screen the game's session). The router sits below every screen, so a screen's header is
// included only by the game that fills the router.
#include <array>
#include <functional>
#include <memory>

namespace engine {
class Scene;
} // namespace engine

enum class ScreenName : int {
    Lobby,
    Table, // argument: the table's number, 1-5
    Statistics,
    Instructions,
    DailyWheel,
    Loading, // argument: one of the LoadingTarget values
    kCount
};

// Where a loading screen leads once its bar is full.
enum LoadingTarget : int {
    kLoadingToInstructions = 3,
    kLoadingToStatistics = 4,
    kLoadingBackToPusher = 6, // pushed over a screen: pops back to it
};

class ScreenRouter {
public:
    using Maker = std::function<std::unique_ptr<engine::Scene>(int argument)>;

    ScreenRouter() = default;
    ScreenRouter(const ScreenRouter&) = delete;
    ScreenRouter& operator=(const ScreenRouter&) = delete;

    void setMaker(ScreenName name, Maker maker);
    // Builds the screen `name` (aborts when it has no maker: the game forgot to fill the router).
    std::unique_ptr<engine::Scene> create(ScreenName name, int argument = 0) const;

private:
    std::array<Maker, static_cast<int>(ScreenName::kCount)> makers_;
};
