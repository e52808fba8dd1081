#pragma once
// The screens a script or a tool can open directly, without walking there through the lobby.
#include <string>
#include <string_view>

class ScreenRouter;

// Replaces the running scene with a new `screen` built by `screens`: "table" with the table's
// number 1-5 as `argument` (which also becomes `which_phase`). False, with `error`, for anything
// else.
bool openScreenByName(const ScreenRouter& screens, std::string_view screen,
                      std::string_view argument, std::string& error);
