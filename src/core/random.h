#pragma once
// One stream of uniform single-precision draws in [0, 1) per game. Every rule takes its draws in
// the order it states, so a game is reproducible from its seed, and a test can script the draws.
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace gh {

class ScriptExhausted : public std::logic_error {
public:
    ScriptExhausted() : std::logic_error("the scripted random draws ran out") {}
};

class Random {
public:
    // A stream from a seed: the same seed gives the same draws on every machine.
    explicit Random(std::uint64_t seed = 1);
    // A stream that hands out exactly these draws, then throws ScriptExhausted.
    static Random scripted(std::vector<float> draws);
    // A seed from the clock, for the application.
    static std::uint64_t clockSeed();

    // The next draw: a multiple of 2^-24 in [0, 1), never 1.0.
    float next();
    // How many draws were taken since the stream was made.
    std::uint64_t drawCount() const { return count_; }

    // Two streams are equal when they stand at the same place: the same draws taken, the same to come.
    bool operator==(const Random&) const = default;

private:
    std::uint64_t state_ = 0;
    std::uint64_t count_ = 0;
    bool scripted_ = false;
    std::vector<float> script_;
};

}  // namespace gh
