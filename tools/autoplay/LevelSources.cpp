#include "autoplay/LevelSources.h"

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
                notation::checkRules(level);
                levels.emplace(level.number, level);
            }
        } catch (const notation::LevelError& error) {
            throw std::runtime_error(engine::formatted("%s:%d: %s", path.c_str(), error.line(), error.what()));
        }
    }
    return levels;
}

void writeHeaders(const fs::path& folder, const Levels& levels) {
    for (const auto& [path, text] : readSources(folder)) {
        std::map<int, std::string> headersByLine;
        for (const notation::Level& written : notation::parseLevels(text)) {
            if (const auto tuned = levels.find(written.number); tuned != levels.end()) {
                headersByLine.emplace(written.line, headerOf(tuned->second));
            }
        }
        if (headersByLine.empty()) {
            continue;
        }
        std::istringstream lines(text);
        std::ofstream file(path);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            file << (headersByLine.contains(number) ? headersByLine.at(number) : line) << '\n';
        }
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
}

} // namespace hexpot::autoplay
