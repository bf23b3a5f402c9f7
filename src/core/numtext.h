#pragma once
// The game keeps every figure as decimal text. These two functions are the only way a number
// becomes text and text becomes a number, so every table agrees on one form.
#include <optional>
#include <string>
#include <string_view>

namespace gh {

// No grouping, "." as the point, at most 15 significant digits, integers without a point, the
// exponent form below 1E-04 and from 1E+15 on (as "%.15G" writes it, locale-free), never "-0".
// NaN and infinity never reach a table; asking for their text is a programming error.
std::string cellText(double value);

// Strict: "", "abc", "1,000", "inf", "nan", " 1" are not numbers.
std::optional<double> parseCellNumber(std::string_view text);

// A caption of the player's panel read as a number, as strictly as a cell; throws
// std::invalid_argument for a caption that is not a number.
double captionNumber(std::string_view text);

}  // namespace gh
