#include "bake/map/Tables.h"

#include "bake/core/Text.h"

namespace bake::map {
namespace {

constexpr double kPageHeight = 1280;
/// The pages of decorations, and those of the upper levels, begin this far below a multiple of the page height.
constexpr double kPageDrop = 245;

/// Each field ends in a comma, because the game's reader drops the last column.
std::string row(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        line += field + ',';
    }
    return line + '\n';
}

/// The height from which a level's record measures downwards, as the game has it for the pages of a world of its
/// height.
double pageTop(int page, int level) {
    constexpr int kLastLevelOnFullPages = 101;
    constexpr int kTopPage = 7;
    constexpr double kTopOfTopPage = 8945;
    if (level <= kLastLevelOnFullPages) {
        return page * kPageHeight;
    }
    return page == kTopPage ? kTopOfTopPage : page * kPageHeight - kPageDrop;
}

std::string levelRow(const Stop& stop) {
    // A record gives the button's top left corner, plus a margin above it.
    const Point corner = stop.at + Point{-34, 33};
    int page = 1;
    while (pageTop(page, stop.level) < corner.y) {
        ++page;
    }
    return row({std::to_string(stop.level), numberText(corner.x), numberText(pageTop(page, stop.level) - corner.y),
                std::to_string(page)});
}

std::string decorationRow(const Decoration& decoration, const Region& region) {
    // The game swaps pages as the view's edges pass about this far below a multiple of the page height.
    constexpr double kSwapDrop = 150;
    const double pagesBelow = std::floor((decoration.at.y + kSwapDrop) / kPageHeight);
    const bool isArmature = !decoration.armature.empty();
    return row({decoration.armature, decoration.file, isArmature ? "Animation1" : "", numberText(decoration.at.x),
                numberText(decoration.at.y - pagesBelow * kPageHeight + kPageDrop), isArmature ? "1" : "2",
                numberText(pagesBelow + 1), region.name, numberText(decoration.at.y)});
}

} // namespace

std::string levelTable(const std::vector<Stop>& stops) {
    std::string table = "Where the level buttons stand\n" + row({"level", "x", "y", "page"});
    for (const Stop& stop : stops) {
        if (!stop.isGate) {
            table += levelRow(stop);
        }
    }
    return table;
}

std::string decorationTable(const World& world) {
    std::string table = "What moves on the level map\n" +
                        row({"armature", "file", "movement", "x", "y", "kind", "page", "region", "height"});
    for (const Region& region : world.regions) {
        for (const Decoration& decoration : region.decorations) {
            table += decorationRow(decoration, region);
        }
    }
    return table;
}

} // namespace bake::map
