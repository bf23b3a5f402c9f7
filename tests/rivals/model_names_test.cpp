// The random car name: its stages draw in a fixed order, a later stage replaces the name, and the
// characters come from fixed code ranges.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actions/model_names.h"
#include "core/cp932.h"
#include "core/random.h"

using namespace gh;

namespace {
constexpr float Top = 0.99999994f;  // the largest draw below 1
}

TEST(ModelNames, EachStageDrawsItsTestAndOnlyAnAppliedStageDrawsItsCharacters) {
    struct Case {
        const char* why;
        std::vector<float> draws;
        std::string name;
    };
    const Case cases[] = {
        {"letters only", {0, 0.5f, 0.5f, 0.9f, 0.9f, 0.9f}, "MM"},
        {"four letters", {Top, 0, 0.5f, Top, 0.5f, 0.9f, 0.9f, 0.9f}, "ZMAM"},
        {"kana replace the letters", {0, 0.5f, 0.5f, 0.5f, Top, 0.5f, 0, Top, 0.5f, 0.9f, 0.9f}, "ﾆﾝｰﾆ"},
        {"a letter and three digits", {0, 0.5f, 0.5f, 0.9f, 0.1f, 0.5f, 0, Top, 0.5f, 0.9f}, "M904"},
        {"the last stage replaces everything", {0.5f, 0.5f, 0.5f, 0.5f, 0.7f, 0, 0, 0, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, Top, 0.5f, 0.5f},
         "A44"},
    };
    for (const Case& c : cases) {
        Random random = Random::scripted(c.draws);
        EXPECT_EQ(generateModelName(random), c.name) << c.why;
        EXPECT_EQ(random.drawCount(), c.draws.size()) << c.why;
    }
}

// The names are stored in the game file's code page: the kana are one byte each there.
TEST(ModelNames, AreTwoToFourStorableCharactersOfTheFourForms) {
    Random random(2024);
    std::map<std::string, int> forms;
    const int names = 4000;
    for (int i = 0; i < names; ++i) {
        std::string name = generateModelName(random);
        auto bytes = cp932::byteLength(name);
        ASSERT_TRUE(bytes.has_value()) << name;
        ASSERT_GE(*bytes, 2u) << name;
        ASSERT_LE(*bytes, 4u) << name;
        bool ascii = static_cast<unsigned char>(name[0]) < 0x80;
        if (!ascii) {
            ++forms["kana"];
            continue;
        }
        ASSERT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
        bool digits = name.size() > 1 && name[1] >= '0' && name[1] <= '9';
        for (std::size_t k = 1; k < name.size(); ++k)
            ASSERT_EQ(digits, name[k] >= '0' && name[k] <= '9') << name;
        ++forms[digits ? "letter and " + std::to_string(name.size() - 1) + " digits" : "letters"];
    }
    // 0.25, 0.375, 0.28125 and 0.09375 of the names, within a few standard deviations.
    EXPECT_NEAR(forms["letter and 2 digits"], names * 0.25, 120);
    EXPECT_NEAR(forms["letter and 3 digits"], names * 0.375, 130);
    EXPECT_NEAR(forms["kana"], names * 0.28125, 120);
    EXPECT_NEAR(forms["letters"], names * 0.09375, 80);
}
