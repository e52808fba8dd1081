#pragma once
// Calls of static methods of the host's main activity (its class path is a setting).
#include <string_view>

// A "()Z" method: its answer, or false when the host has no such method.
bool callHostBoolMethod(std::string_view method);
// A "()V" method: skipped when the host has no such method.
void callHostVoidMethod(std::string_view method);
// True while a host method called by the game has not returned yet.
bool isInsideHostCall();
