// A runner script, line by line through the line parser. Checks that every line is either
// nothing (blank, comment), a command, or an error with a reason, and that the numbers a command
// carries are the ones the runner can act on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/headless/script_command.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// One NaN or infinite coordinate is enough to reject the point.
bool isFinite(engine::Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The bounds the parser promises for what it lets through.
bool withinBounds(const runner::Command& command) {
    // The visitor is compiled once for each command type, and if constexpr drops the branches that
    // do not fit, so a branch may name fields the other types lack. A command type without a
    // branch of its own reaches the last else and passes unchecked.
    return std::visit(
        [](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, runner::WaitCommand>) {
                // Infinity would pass the comparison with zero, so the finite test is needed
                // beside it.
                return std::isfinite(c.seconds) && c.seconds >= 0;
            } else if constexpr (std::is_same_v<T, runner::FramesCommand>) {
                return c.frames >= 0;
            } else if constexpr (std::is_same_v<T, runner::TouchCommand> ||
                                 std::is_same_v<T, runner::TapCommand>) {
                return isFinite(c.point);
            } else if constexpr (std::is_same_v<T, runner::DragCommand>) {
                return isFinite(c.from) && isFinite(c.to) && c.moves >= 1 && c.moves <= 100000;
            } else if constexpr (std::is_same_v<T, runner::ClockCommand>) {
                // Only a relative clock change must not be negative; an absolute value may be.
                return c.absolute || c.ms >= 0;
            } else if constexpr (std::is_same_v<T, runner::SetCommand>) {
                return c.type == "int" || c.type == "bool" || c.type == "float" ||
                       c.type == "string";
            } else if constexpr (std::is_same_v<T, runner::ScreenshotCommand>) {
                return !c.file.empty();
            } else if constexpr (std::is_same_v<T, runner::ResizeCommand>) {
                // NaN fails both comparisons and infinity the upper one, so no separate finite
                // test is needed.
                const auto side = [](float pixels) { return pixels >= 1 && pixels <= 16384; };
                return side(c.pixels.width) && side(c.pixels.height);
            } else {
                return true;
            }
        },
        command);
}

void checkLine(std::string_view line) {
    const runner::ParsedLine parsed = runner::parseScriptLine(line);
    const auto first = line.find_first_not_of(" \t\r\n");
    // The npos test must come first, since it keeps line[first] from reading out of range.
    const bool nothing = first == std::string_view::npos || line[first] == '#';
    if (nothing) {
        FUZZ_EXPECT(!parsed.command && parsed.error.empty());
        return;
    }
    // Exactly one of the two must hold: a command with an error fails here, and so does a line
    // with neither.
    FUZZ_EXPECT(parsed.command.has_value() != !parsed.error.empty());
    if (parsed.command) {
        FUZZ_EXPECT(withinBounds(*parsed.command));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view script(reinterpret_cast<const char*>(data), size);
    while (!script.empty()) {
        const auto end = script.find('\n');
        // Without a newline end is npos, and substr then takes all that is left.
        checkLine(script.substr(0, end));
        // For "a\nb" end is 1 and "b" remains. A newline at the very end leaves an empty view,
        // which ends the loop without one more blank line.
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    }
    return 0;
}
