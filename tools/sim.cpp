// Headless driver: plays games without a window, for soak tests and benchmarks.
#include <cstdio>

int main() {
    std::puts("gearhaven-sim: nothing to play yet");
    return 0;
}
