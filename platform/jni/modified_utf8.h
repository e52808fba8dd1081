#pragma once
// Text between the game (UTF-8) and the Java side. The JVM hands strings out as modified UTF-8:
// U+0000 as two bytes, characters beyond U+FFFF as two encoded surrogates of three bytes each.
// A Java string may also hold lone surrogates, which no UTF-8 text can carry.
#include <optional>
#include <string>
#include <string_view>

namespace platform::jni {

// Standard UTF-8 for well-formed modified UTF-8; nullopt for anything else, and for text holding
// U+0000 or a lone surrogate, so that a value from the host is never used half-checked.
std::optional<std::string> decodeModifiedUtf8(std::string_view bytes);

// UTF-16 code units for well-formed UTF-8 (what the JVM takes to build a string); nullopt for
// malformed input.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);

} // namespace platform::jni
