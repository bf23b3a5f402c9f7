#pragma once
#include <cmath>

namespace gh {

// Every formula of the game truncates toward minus infinity: -25.3 becomes -26, never -25.
inline double Floor(double x) { return std::floor(x); }

// Where a number becomes a row index or a control value it is rounded to the nearest integer with
// ties going to the even neighbour (2.5 -> 2, 3.5 -> 4); std::round would take 2.5 to 3.
inline double RoundHalfEven(double x) {
    double lower = std::floor(x);
    double diff = x - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

// A root of a negative number means "nothing" in the game's formulas, never NaN.
inline double SafeSqrt(double x) { return x > 0 ? std::sqrt(x) : 0.0; }

}  // namespace gh
