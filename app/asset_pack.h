#pragma once
// Whether a folder holds the game's asset pack. A game launched on a folder without one would
// run blank screens behind a warning for every picture, so the front doors refuse it.
#include <filesystem>
#include <string>

// Empty when `folder` holds the pack; otherwise one line saying what is wrong, naming the folder.
std::string assetPackProblem(const std::filesystem::path& folder);
