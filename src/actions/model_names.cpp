#include "actions/model_names.h"

#include "core/mathutil.h"
#include "core/random.h"

namespace gh {

namespace {

// Each character is the one whose code the draw gives (computed in double precision); the highest code needs a draw of exactly 0
// and the lowest is rarer than the rest, which is how names have always looked.
char letter(double r) { return static_cast<char>(Floor((1 - r * 0.27) * 90)); }
char digit(double r) { return static_cast<char>(Floor((1 - r * 0.15) * 57)); }

// Half-width katakana, code 176 (the prolonged-sound mark) to 221 in the Japanese code page; the
// game works in UTF-8, where code c is U+FEC0 + c, three bytes EF BD/BE xx.
std::string kana(double r) {
    const int code = static_cast<int>(Floor((1 - r * 0.2) * 221));
    const unsigned point = 0xFEC0u + static_cast<unsigned>(code);
    std::string text;
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
    return text;
}

int length(double r) { return static_cast<int>(Floor(r * 3 + 2)); }

}  // namespace

// Four stages, each drawing its test whatever the earlier ones did; a stage that applies replaces the
// whole name, and its content draws are taken only then.
std::string generateModelName(Random& random, FirstNameStage first) {
    if (first == FirstNameStage::Tested) random.next();
    std::string name;
    for (int n = length(random.next()); n > 0; --n) name += letter(random.next());
    if (random.next() < 0.75f) {
        name.clear();
        for (int n = length(random.next()); n > 0; --n) name += kana(random.next());
    }
    if (random.next() < 0.5f) {
        name = letter(random.next());
        for (int i = 0; i < 3; ++i) name += digit(random.next());
    }
    if (random.next() < 0.25f) {
        name = letter(random.next());
        for (int i = 0; i < 2; ++i) name += digit(random.next());
    }
    return name;
}

}  // namespace gh
