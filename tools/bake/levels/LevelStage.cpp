/*
 * Converts the level text files into one published file per level and gathers the levels' modes
 * into a single JSON table. All levels of a file are parsed and checked before the first of them
 * is published, and a fault in them is reported with the file's path and line.
 */
#include "bake/levels/LevelStage.h"

#include "bake/json/Json.h"
#include "notation/Parse.h"
#include "notation/Rules.h"

#include <algorithm>

namespace bake {
namespace {

std::vector<notation::Level> readCheckedLevels(const fs::path& path) {
    try {
        std::vector<notation::Level> levels = notation::parseLevels(readFile(path));
        std::ranges::for_each(levels, notation::checkRules);
        return levels;
    } catch (const notation::LevelError& error) {
        // The parser is handed text without a path, so the path joins the line here.
        throw SourceError({path, error.line()}, error.what());
    }
}

Json headersOf(const std::map<int, notation::Mode>& modes) {
    Json::List entries;
    for (const auto& [number, mode] : modes) {
        Json header;
        header.set("gameData", {std::string(notation::nameOf(mode))});
        Json& entry = entries.emplace_back();
        entry.set("id", {static_cast<double>(number)});
        entry.set("levelHeader", std::move(header));
    }
    Json headers;
    headers.set("levelHeaders", {std::move(entries)});
    return headers;
}

} // namespace

void bakeLevels(Context& context) {
    std::map<int, notation::Mode> modes;
    for (const fs::path& path : context.sources("levels", ".txt")) {
        for (const notation::Level& level : readCheckedLevels(path)) {
            context.publish(notation::fileNameOf(level.number), notation::toCsv(level), {path, level.line});
            // The map sorts the table by level number, whatever the order of the files; for a
            // repeated number the last mode stands.
            modes[level.number] = level.mode;
        }
    }
    context.publish("levelHeaders.json", headersOf(modes).serialize(), {context.contentDir() / "levels"});
}

} // namespace bake
