#include "engine/ui/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/Log.h"

namespace engine {

std::string NumberFormat::ZeroPadded(long long value, int minDigits) {
    // Work on the magnitude as unsigned so the most negative value has a magnitude too.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string NumberFormat::Pattern(long long value, std::string_view zeros) {
    if (zeros.empty()) return Plain(value);
    if (std::all_of(zeros.begin(), zeros.end(), [](char c) { return c == '0'; }))
        return ZeroPadded(value, static_cast<int>(zeros.size()));
    Log::Warning("unsupported number format '" + std::string(zeros) + "', written plain");
    return Plain(value);
}

std::string NumberFormat::General(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";  // also for -0: a purse never reads "-0"
    // %G with 7 significant digits is exactly this format: it drops trailing zeros, switches to
    // scientific notation when the exponent is below -4 or 7 and above, and writes the exponent with
    // its sign and at least two digits.
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", value);
    return text;
}

}  // namespace engine
