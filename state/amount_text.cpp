#include "state/amount_text.h"

std::string amountText(uint64_t amount) {
    const std::string digits = std::to_string(amount);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before 2
        // and 5, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

std::string storedAmountText(int64_t value) {
    // Negated in unsigned arithmetic, so that the lowest value keeps its digits.
    const uint64_t magnitude = static_cast<uint64_t>(value);
    return value < 0 ? "-" + amountText(0 - magnitude) : amountText(magnitude);
}
