#include "core/numtext.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace gh {

std::string cellText(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("無限大や非数は表に書けません");
    if (value == 0) return "0";  // also turns -0 into "0"
    // std::to_chars with general format and precision 15 is locale-free and matches %.15G apart
    // from the letter case and the exponent's digit count, which we normalise below.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    assert(ec == std::errc());
    std::string text(buffer, end);
    // The few doubles next to the largest one round up to "1.79769313486232E+308", past every
    // double, and that text would read back as no number. Their text takes the fifteen digits
    // rounded toward zero instead, the largest text that still names a double.
    if (text == "1.79769313486232e+308") text = "1.79769313486231e+308";
    if (text == "-1.79769313486232e+308") text = "-1.79769313486231e+308";
    auto e = text.find('e');
    if (e == std::string::npos) return text;
    // "1e-05" -> "1E-05", "1.5e+15" -> "1.5E+15", "1e+100" stays three digits.
    std::string mantissa = text.substr(0, e);
    char sign = text[e + 1];
    std::string digits = text.substr(e + 2);
    while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
    if (digits.size() < 2) digits.insert(0, "0");
    return mantissa + "E" + sign + digits;
}

std::optional<double> parseCellNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '+') return std::nullopt;
    // from_chars accepts "inf" and "nan"; a cell never may.
    for (const char* p = first; p != last; ++p) {
        char c = *p;
        bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value == 0 ? 0.0 : value;
}

double captionNumber(std::string_view text) {
    if (auto value = parseCellNumber(text)) return *value;
    throw std::invalid_argument("表示「" + std::string(text) + "」が数値ではありません");
}

}  // namespace gh
