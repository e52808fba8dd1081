#pragma once
// The running scene as a PNG file, drawn with SDL's software renderer into memory: works with
// no display and gives the same picture as the window draws at the game's window size.
#include <string>

namespace engine {
class Engine;
}

// Draws what the engine's director shows now (the fade included) at the view's frame size and
// writes it to `file`. False with `error` when it cannot.
bool renderSceneToPng(engine::Engine& engine, const std::string& file, std::string& error);
