/*
 * Reads a folder of level sources into a map by number, and writes tuned headers back into the
 * same files. Both ways start from readSources, which holds the text of each file in memory, so
 * that writeHeaders can overwrite a file whose text it still needs. fingerprintOf stands apart
 * from the files: it hashes a parsed level, so the wording of its source does not count.
 */
#include "autoplay/LevelSources.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "notation/Parse.h"
#include "notation/Rules.h"

namespace hexpot::autoplay {
namespace {

namespace fs = std::filesystem;

/// The text of each source, by its path.
std::map<fs::path, std::string> readSources(const fs::path& folder) {
    // Sorted by path, so the files are handled in the same order whatever order the directory
    // iterator gives.
    std::map<fs::path, std::string> sources;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") {
            std::ostringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            sources.emplace(entry.path(), text.str());
        }
    }
    return sources;
}

// The goal is written in Classic mode alone; in other modes its part is empty and the stars follow
// the colours directly.
std::string headerOf(const notation::Level& level) {
    const std::string mode(notation::nameOf(level.mode));
    const std::string goal = level.mode == notation::Mode::Classic ? engine::formatted("goal %d, ", level.goal) : "";
    return engine::formatted("level %d: %s, shots %d, colours %d, %sstars %d %d %d", level.number, mode.c_str(),
                             level.shots, level.colours, goal.c_str(), level.stars[0], level.stars[1], level.stars[2]);
}

} // namespace

Levels readLevels(const fs::path& folder) {
    Levels levels;
    for (const auto& [path, text] : readSources(folder)) {
        try {
            for (const notation::Level& level : notation::parseLevels(text)) {
                // Inside the try, so that a broken rule is reported like a syntax error, with path
                // and line in front of the message.
                notation::checkRules(level);
                levels.emplace(level.number, level);
            }
        } catch (const notation::LevelError& error) {
            throw std::runtime_error(engine::formatted("%s:%d: %s", path.c_str(), error.line(), error.what()));
        }
    }
    return levels;
}

// The order of the numbers is part of the result. Adding, dropping or moving one changes the
// fingerprints, and staleLevels then reports levels that were drawn with the old ones.
std::string fingerprintOf(const notation::Level& level) {
    // FNV-1a over the numbers that the game reads.
    constexpr std::uint64_t kOffset = 14'695'981'039'346'656'037U;
    constexpr std::uint64_t kPrime = 1'099'511'628'211U;
    std::uint64_t hash = kOffset;
    const auto add = [&](int number) {
        for (int byte = 0; byte < 4; ++byte) {
            // Takes four bytes of each number, lowest first, so the result does not depend on the
            // machine's byte order. The cast to unsigned comes before the shift so that a negative
            // number is cut into bytes too, and the product wraps at 64 bits.
            hash = (hash ^ ((static_cast<std::uint32_t>(number) >> (8 * byte)) & 0xffU)) * kPrime;
        }
    };
    for (const int value : {level.number, static_cast<int>(level.mode), level.shots, level.colours, level.goal,
                            level.stars[0], level.stars[1], level.stars[2]}) {
        add(value);
    }
    for (const notation::Cell& cell : level.cells) {
        add(static_cast<int>(cell.kind));
        add(cell.spot.column);
        add(cell.spot.row);
    }
    // Padded with zeros, so a small hash still has its sixteen digits.
    return engine::formatted("%016llx", static_cast<unsigned long long>(hash));
}

void writeHeaders(const fs::path& folder, const Levels& levels) {
    for (const auto& [path, text] : readSources(folder)) {
        std::map<int, std::string> headersByLine;
        // Parsed again only to learn on which line each header stands; what is written there comes
        // from `levels`. A level that `levels` lacks keeps its line.
        for (const notation::Level& written : notation::parseLevels(text)) {
            if (const auto tuned = levels.find(written.number); tuned != levels.end()) {
                headersByLine.emplace(written.line, headerOf(tuned->second));
            }
        }
        // A file with none of these levels is not even opened for writing.
        if (headersByLine.empty()) {
            continue;
        }
        std::istringstream lines(text);
        // Opening empties the file, so its lines come from the text read before.
        std::ofstream file(path);
        std::string line;
        // Counts from one, to match the line numbers of the parser.
        for (int number = 1; std::getline(lines, line); ++number) {
            file << (headersByLine.contains(number) ? headersByLine.at(number) : line) << '\n';
        }
        // Flushed by hand, because the destructor would swallow a failed write.
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
}

} // namespace hexpot::autoplay
