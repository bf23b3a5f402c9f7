#pragma once
// Random car names: the player's name button, the player's automatic new car and every rival's new
// model share one generator, so their draws and their alphabet are the same.
#include <string>

namespace gh {

class Random;

// Whether the first stage, the letters, draws a test of its own before its count, as every later
// stage does. That test always passes, so it changes nothing but which draws the name takes.
enum class FirstNameStage { Untested, Tested };

// Two to four capital letters, two to four half-width katakana, or a capital letter followed by two
// or three digits. The name may equal an existing model's name; whoever stores it decides.
std::string generateModelName(Random& random, FirstNameStage first = FirstNameStage::Untested);

}  // namespace gh
