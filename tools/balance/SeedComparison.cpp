/*
 * Pairs two maps by seed, counts which side is higher, and turns the counts into an exact binomial
 * tail.
 */
#include "SeedComparison.h"

#include <cmath>

namespace {

// P(X >= k) for X ~ Binomial(n, 1/2).
double UpperTail(int k, int n) {
    double sum = 0;
    // Terms are built as logarithms, since factorials of a large n would overflow a double.
    for (int i = k; i <= n; ++i)
        sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) -
                        n * std::log(2.0));
    return sum;
}

}  // namespace

SeedComparison SeedComparison::Of(const std::map<long, double>& better, const std::map<long, double>& than) {
    SeedComparison result;
    for (const auto& [seed, value] : better) {
        const auto other = than.find(seed);
        if (other == than.end()) continue;
        if (value > other->second)
            ++result.wins;
        else if (value < other->second)
            ++result.losses;
        else
            ++result.ties;
    }
    // Without wins or losses this is 1, so not clear; 5 wins to 0 give 1/32, about 0.031.
    result.pValue = UpperTail(result.wins, result.wins + result.losses);
    return result;
}
