#pragma once
// Reading a decimal real number from text, the same on every standard library: the leading
// number of [first, last) as std::from_chars reads one in its general format (no leading blanks
// or '+', no hexadecimal form, "inf", "infinity" and "nan" in any case), converted by the C
// library under the "C" locale. A result that overflows, or underflows to zero, is out of range
// and leaves `value` untouched; a subnormal result is kept.
#include <charconv>

namespace engine {

std::from_chars_result readReal(const char* first, const char* last, double& value);
std::from_chars_result readReal(const char* first, const char* last, float& value);

} // namespace engine
