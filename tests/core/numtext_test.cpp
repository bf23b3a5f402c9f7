#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/numtext.h"

using gh::cellText;
using gh::parseCellNumber;

TEST(NumberText, IsWhatTheGameStores) {
    struct Case { double value; std::string_view text; };
    for (auto [value, text] : {Case{2000, "2000"}, {1.0 / 3, "0.333333333333333"}, {0.1 + 0.2, "0.3"},
                               {5 + 1.66, "6.66"}, {-0.0, "0"}, {1e-5, "1E-05"}, {1e15, "1E+15"},
                               {1.5e15, "1.5E+15"}, {0.0001, "0.0001"}, {-25.5, "-25.5"},
                               {999999999999999, "999999999999999"}, {123456.789, "123456.789"},
                               {-1e-7, "-1E-07"}, {1e100, "1E+100"}, {2.0 / 3, "0.666666666666667"}})
        EXPECT_EQ(cellText(value), text) << value;
}

TEST(NumberText, RoundTripsEveryTextItWrites) {
    for (double value : {0.0, 1.0, -1.0, 1.0 / 3, 1e-5, 1e15, 12.34, 3000.0, 0.97 * 0.97 * 0.97, -123.456, 7e-9}) {
        std::string text = cellText(value);
        auto back = parseCellNumber(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(cellText(*back), text);
    }
}

namespace {

// What the C library writes for "%.15G" (the C locale is the one a test runs in), with "-0" read as
// the "0" the game writes for every zero.
std::string printfText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    return text == "-0" ? "0" : text;
}

}  // namespace

TEST(NumberText, AgreesWithPrintfWhereRoundingMovesTheDigitsOrTheForm) {
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ".");
    struct Case { double value; std::string_view text; };
    const Case cases[] = {
        {0.1 + 0.2, "0.3"},                              // 0.30000000000000004
        {1e15 - 1, "999999999999999"},                   // the largest whole number without an exponent
        {123456789012345.6, "123456789012346"},          // rounds at the 15th digit, no point left
        {9.99999999999999e14, "999999999999999"},
        {999999999999999.9, "1E+15"},                    // rounds up to the next power of ten
        {999999999999999.5, "1E+15"},
        {-999999999999999.9, "-1E+15"},
        {99999999999999.99, "100000000000000"},          // rounds up, still below 1E+15
        {9.999999999999999e-5, "0.0001"},                // rounds up into the plain form
        {9.99999999999999e-5, "9.99999999999999E-05"},   // stays below 0.0001
        {0.000123456789012345678, "0.000123456789012346"},
        {1.0000000000000002, "1"},
        {2.675, "2.675"},                                // 2.67499999999999982236431605997495353221893310546875
        {100 * 1.1, "110"},                              // 110.00000000000001
        {-1e-300, "-1E-300"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(cellText(value), text) << value;
        EXPECT_EQ(cellText(value), printfText(value)) << value;
    }
    // The one place the text leaves printf: "%.15G" rounds the largest doubles up to a text past
    // every double, which could never be read back.
    EXPECT_EQ(printfText(std::numeric_limits<double>::max()), "1.79769313486232E+308");
    EXPECT_EQ(cellText(std::numeric_limits<double>::max()), "1.79769313486231E+308");
    EXPECT_EQ(cellText(std::numeric_limits<double>::lowest()), "-1.79769313486231E+308");
}

TEST(NumberText, AgreesWithPrintfAndRoundTripsOverEveryMagnitude) {
    // Whole numbers, money-like figures with a few decimals, and raw doubles of every exponent.
    std::mt19937_64 bits(20240611);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        int exponent = static_cast<int>(bits() % 140) - 100;
        values.push_back(std::ldexp(static_cast<double>(bits() >> 11), exponent));
    }
    for (int i = 0; i < 20000; ++i) {
        auto cents = static_cast<std::int64_t>(bits() % 2000000001) - 1000000000;
        values.push_back(static_cast<double>(cents) / 100);
    }
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t raw = bits();
        double value;
        std::memcpy(&value, &raw, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
    }
    for (double value : values) {
        std::string text = cellText(value);
        ASSERT_EQ(text, printfText(value)) << value;
        auto back = parseCellNumber(text);
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(cellText(*back), text);
    }
}

TEST(NumberText, StrictParsingRejectsWhatIsNotANumber) {
    for (std::string_view text : {"", "abc", "1,000", "inf", "-inf", "nan", "NaN", " 1", "1 ", "+1", "1e", "--1", "0x10", "１"})
        EXPECT_FALSE(parseCellNumber(text)) << '"' << text << '"';
    struct Case { std::string_view text; double value; };
    for (auto [text, value] : {Case{"0", 0}, {"-0", 0}, {"12.5", 12.5}, {"1E-05", 1e-5}, {".5", 0.5}, {"-3", -3}})
        EXPECT_EQ(parseCellNumber(text), value) << text;
}

TEST(NumberText, RefusesNonFiniteValues) {
    EXPECT_THROW(cellText(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(cellText(INFINITY), std::invalid_argument);
}

TEST(NumberText, EveryFiniteDoubleReadsBackAsAFiniteNumber) {
    using limits = std::numeric_limits<double>;
    std::vector<double> extremes = {limits::max(), limits::min(), limits::denorm_min(), limits::lowest(),
                                    1e15, 1e-4, 0.5, 1.5};
    // The neighbours of each extreme and of the power-of-ten boundaries, on both sides of zero.
    std::vector<double> values;
    for (double value : extremes) {
        double below = value, above = value;
        for (int step = 0; step < 64; ++step) {
            values.push_back(below);
            values.push_back(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, limits::infinity());
        }
    }
    for (double value : {999999999999999.5, 1e15 - 0.5, 9.999999999999995e307, 1.797693134862315e308})
        values.push_back(value);
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
    for (double value : values) {
        if (!std::isfinite(value)) continue;
        std::string text = cellText(value);
        auto back = parseCellNumber(text);
        ASSERT_TRUE(back) << value << " gives " << text;
        EXPECT_TRUE(std::isfinite(*back)) << text;
        EXPECT_EQ(cellText(*back), text) << value;
        // At most one unit of the fifteenth digit away from the value.
        EXPECT_LE(std::fabs(*back - value), std::fabs(value) * 1e-14) << value << " gives " << text;
    }
}
