#include "services/Random.h"

#include <array>
#include <cassert>
#include <cstdlib>

#include "engine/core/Clock.h"

namespace hexpot {
namespace {

/// What srand48 puts below the seed.
constexpr unsigned short kLowWord = 0x330E;

/// The sequence is that of lrand48, but the state is ours: no library can draw from it behind the game's back.
std::array<unsigned short, 3> generatorState{kLowWord, 0, 0};

} // namespace

void seedRandom(std::uint32_t seed) {
    generatorState = {kLowWord, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

void seedRandomFromClock() {
    seedRandom(static_cast<std::uint32_t>(engine::Clock::get().seconds()));
}

int nextRandom() {
    return static_cast<int>(nrand48(generatorState.data()));
}

int randomBelow(int count) {
    assert(count > 0);
    return nextRandom() % count;
}

int BubbleRandInt(int least, int most) {
    return least + randomBelow(most - least + 1);
}

} // namespace hexpot
