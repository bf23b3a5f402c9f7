#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
