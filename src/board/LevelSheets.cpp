#include "board/LevelSheets.h"

#include <algorithm>
#include <array>
#include <set>

#include "board/Items.h"

namespace hexpot {
namespace {

/// What a level may hold, as far as its pictures go.
struct Contents {
    LevelMode mode = LevelMode::Classic;
    std::set<BallType> kinds;
    bool hasSeaHorses = false;
};

struct Piece {
    const char* texture;
    bool (*isDrawn)(const Contents& level);
};

bool holds(const Contents& level, BallType kind) {
    return level.kinds.contains(kind);
}

/// The board with its bars and effects; the witch and her cat, whom the title shows too, with copies of the faces that
/// they wear.
constexpr std::array kDrawnByEveryLevel{"Bubble/GameBubble.png", "Bubble/Witch.png"};

/// Each is a sheet of its own because it is large, and many levels draw none of it. The owl sits in the largest cage.
constexpr std::array<Piece, 5> kPieces{{
    {"Bubble/Cages.png", [](const Contents& level) { return holds(level, BallType::Animal); }},
    {"UI_maotouying/UI_maotouying0.png", [](const Contents& level) { return holds(level, BallType::Animal); }},
    {"Bubble/SeaHorse.png", [](const Contents& level) { return level.hasSeaHorses; }},
    {"Bubble/Shields.png", [](const Contents& level) { return holds(level, BallType::Boss); }},
    // The top row goes in a flash of lightning once the goal is reached, except on a wheel, which has no top row.
    {"Bubble/Bolts.png",
     [](const Contents& level) { return level.mode != LevelMode::Wheel || holds(level, BallType::Lightning); }},
}};

Contents contentsOf(const NormalDATA& level, bool elfComes) {
    Contents contents{.mode = level.m_mode, .kinds = {}, .hasSeaHorses = false};
    for (const BallProperty& ball : level.m_balls) {
        contents.kinds.insert(ball.m_type);
        contents.hasSeaHorses =
            contents.hasSeaHorses || ball.m_type == BallType::SeaHorseColour || ball.m_attr == BallAttribute::SeaHorse;
    }
    if (elfComes) {
        if (level.m_mode == LevelMode::Wheel) {
            contents.kinds.insert(kElfGiftsOnWheel.begin(), kElfGiftsOnWheel.end());
        } else {
            contents.kinds.insert(kElfGifts.begin(), kElfGifts.end());
        }
    }
    return contents;
}

} // namespace

std::vector<std::string> sheetsDrawnByEveryLevel() {
    return {kDrawnByEveryLevel.begin(), kDrawnByEveryLevel.end()};
}

std::vector<std::string> sheetsDrawnBy(const NormalDATA& level, bool elfComes) {
    const Contents contents = contentsOf(level, elfComes);
    std::vector<std::string> sheets = sheetsDrawnByEveryLevel();
    for (const Piece& piece : kPieces) {
        if (piece.isDrawn(contents)) {
            sheets.emplace_back(piece.texture);
        }
    }
    return sheets;
}

} // namespace hexpot
