#pragma once
// How the game writes numbers on its labels.
//
//   NumberFormat::TwoDigits(7)          // "07"      the clock's minutes and seconds
//   NumberFormat::SixDigits(12)         // "000012"  the coin counters
//   NumberFormat::Plain(42)             // "42"      levels, kills, gems
//   NumberFormat::Pattern(12, "000000") // "000012"  a counter's format string; "" is plain
//   NumberFormat::General(12345678.0)   // "1.234568E+07"  the coin purse
//
// Zero padding counts digits only, so a negative number keeps its sign in front: -5 as "-05".
// The general format keeps up to 7 significant digits: numbers from 0.0001 up to 9,999,999.5 are
// written as plain digits with no separators and no trailing zeros ("12.5", "9999999"); larger and
// smaller ones in scientific notation with a capital E, a sign and at least two exponent digits
// ("1E+07", "1E-05").

#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
public:
    static std::string ZeroPadded(long long value, int minDigits);
    static std::string TwoDigits(long long value) { return ZeroPadded(value, 2); }
    static std::string SixDigits(long long value) { return ZeroPadded(value, 6); }
    static std::string Plain(long long value) { return std::to_string(value); }
    // A custom format made of zeros ("00", "000000"): at least that many digits; empty: plain.
    // Any other pattern is a content error: logged once per call, written plain.
    static std::string Pattern(long long value, std::string_view zeros);
    static std::string General(double value);
};

}  // namespace engine
