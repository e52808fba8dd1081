/*
 * Reads the number at the start of a character range, whatever locale the program has set. Both
 * readReal overloads share one template, which screens the first characters, converts a terminated
 * copy and maps the stop position and errno back onto the caller's range.
 */
#include "engine/system/real_text.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include <locale.h>

namespace engine {
namespace {

// Made once, never freed: the C library's locale object lives as long as the process.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Tested after an optional '-', this turns away the leading blanks and '+' that strtod would
// accept.
bool startsNumber(char c) {
    return isDigit(c) || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
}

// The unnamed last parameter only selects the overload for Real.
double convert(const char* text, char** end, double) {
    return strtod_l(text, end, cLocale());
}

float convert(const char* text, char** end, float) {
    return strtof_l(text, end, cLocale());
}

template <class Real>
std::from_chars_result readWith(const char* first, const char* last, Real& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || !startsNumber(*digits)) {
        return {first, std::errc::invalid_argument};
    }
    // The hexadecimal form is not read: its "0" is the whole number.
    if (*digits == '0' && digits + 1 != last && (digits[1] == 'x' || digits[1] == 'X')) {
        // "-0x1F" gives -0.0, with the end left on the 'x'.
        value = digits == first ? Real(0) : -Real(0);
        return {digits + 1, std::errc()};
    }
    const std::string text(first, last); // the C library reads up to a terminating zero
    char* stop = nullptr;
    errno = 0;
    const Real read = convert(text.c_str(), &stop, Real());
    // ERANGE may also accompany a subnormal, so only zero or infinity counts: as a double, 1e-310
    // is kept and 1e-400 refused.
    const bool outOfRange = errno == ERANGE && (read == Real(0) || std::isinf(read));
    const char* end = first + (stop - text.c_str());
    // Screened text can still hold no number, such as "." or "ix".
    if (end == first) {
        return {first, std::errc::invalid_argument};
    }
    if (outOfRange) {
        return {end, std::errc::result_out_of_range};
    }
    // Keeps a NaN's sign but drops any payload.
    value = std::isnan(read) ? std::copysign(std::numeric_limits<Real>::quiet_NaN(), read) : read;
    return {end, std::errc()};
}

} // namespace

std::from_chars_result readReal(const char* first, const char* last, double& value) {
    return readWith(first, last, value);
}

std::from_chars_result readReal(const char* first, const char* last, float& value) {
    return readWith(first, last, value);
}

} // namespace engine
