#pragma once
// A broken expectation inside a fuzz target stops the run the way a sanitizer finding does, so
// the fuzzer keeps the input and reports it like any crash. The message goes to the sanitizers'
// report stream too, which stays open when the fuzzer closes the game's own standard error.
#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void failExpectation(const char* file, int line, const char* condition) {
    const std::string text = std::string("fuzz expectation failed at ") + file + ":" +
                             std::to_string(line) + ": " + condition;
    std::fprintf(stderr, "%s\n", text.c_str());
    __sanitizer_report_error_summary(text.c_str());
    std::abort();
}

} // namespace fuzz

#define FUZZ_EXPECT(condition)                                                                     \
    ((condition) ? static_cast<void>(0) : fuzz::failExpectation(__FILE__, __LINE__, #condition))
