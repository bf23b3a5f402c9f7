/*
 * Implements the seeded and scripted draw streams; count_ advances with every draw in either mode,
 * so drawCount and equality follow the stream's position.
 */
#include "core/random.h"

#include <chrono>

namespace gh {

Random::Random(std::uint64_t seed) : state_(seed) {}

Random Random::scripted(std::vector<float> draws) {
    Random random;
    random.scripted_ = true;
    random.script_ = std::move(draws);
    return random;
}

std::uint64_t Random::clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

float Random::next() {
    if (scripted_) {
        if (count_ >= script_.size()) throw ScriptExhausted();
        return script_[count_++];
    }
    ++count_;
    // splitmix64: a small, well-mixed generator whose 24 top bits give an exact float in [0, 1).
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits give k/2^24 for k up to 2^24-1, which a float holds exactly and which stays
    // below 1.
    return static_cast<float>(z >> 40) / 16777216.0f;
}

}  // namespace gh
