// The shows before the first shot: unlocks, potions and boosters.

#include "PlaySteps.h"

namespace hexpot {
namespace {

/// The moments count from the end of the opening cutscene.
Shot show(std::string name, LevelStart start, std::vector<float> moments) {
    // The start is copied into the lambda, which runs after show has returned and its parameters
    // are gone.
    const auto arrange = [start](LevelDriver& game) {
        game.enterLevel(start);
        const auto inCutscene = [&] { return game.layer().childNamed("CustscenesAnimatiom") != nullptr; };
        // Both waits are needed, in this order. Before the cutscene appears, the condition of the
        // second already holds, so on its own it would end at once and the moments would count
        // from too early.
        game.waitFor("the cutscene to start", inCutscene);
        game.waitFor("the cutscene to end", [&] { return !inCutscene(); });
    };
    return film(std::move(name), arrange, std::move(moments));
}

// The potion and booster shots share this level, so they differ from one another only in what the
// start carries and in their moments.
constexpr int kPlainLevel = 3;

const Shots kShots{
    show("unlock-rainbow-ball", {.level = 2}, {0.4f, 1.4f, 2.6f}),
    show("unlock-fire-ball", {.level = 5}, {0.4f, 1.4f, 2.6f}),
    show("unlock-magic-ball", {.level = 8}, {0.4f, 1.4f, 2.6f}),
    show("unlock-extra-balls", {.level = 10}, {0.9f, 1.5f, 2.1f}),
    show("unlock-lava", {.level = 15}, {1.2f, 2.3f, 4.5f}),
    show("unlock-elf", {.level = 25}, {2, 2.5f, 2.9f}),
    show("potion-red", {.level = kPlainLevel, .potion = PotionNumber::Red}, {2.8f, 4.5f, 5, 6.5f}),
    show("potion-yellow", {.level = kPlainLevel, .potion = PotionNumber::Yellow}, {1.5f, 3.3f, 3.7f, 4.1f}),
    show("potion-blue", {.level = kPlainLevel, .potion = PotionNumber::Blue}, {2.8f, 4.5f, 5, 5.7f}),
    show("booster-all", {.level = kPlainLevel, .addTen = true, .lava = true, .sprite = true}, {0.9f, 1.6f, 5.5f, 5.9f}),
};

} // namespace
} // namespace hexpot
