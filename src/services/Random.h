#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// Every random choice of the game comes from one 48-bit generator, so the same seed gives the same game.
namespace hexpot {

void seedRandom(std::uint32_t seed);
/// Seeds with the wall clock's whole seconds.
void seedRandomFromClock();

/// The next draw, from 0 to 2^31 - 1.
int nextRandom();
/// From 0 to `count` - 1; `count` is at least 1.
int randomBelow(int count);
/// From `least` to `most`, both included.
int BubbleRandInt(int least, int most);

/// One element of a list that is not empty.
template <class List>
auto randomElement(const List& list) {
    return list[randomBelow(static_cast<int>(std::size(list)))];
}

template <class List>
void shuffle(List& list) {
    for (int i = 1; i < std::ssize(list); ++i) {
        std::swap(list[i], list[randomBelow(i + 1)]);
    }
}

} // namespace hexpot
