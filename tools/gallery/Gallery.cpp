// hexpot-gallery: a picture of every screen and dialog, reached through the real game, and of every board and armature.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>

#include "board/Grid.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "gallery/sheet/ContactSheet.h"
#include "shots/Shot.h"

namespace hexpot {
namespace {

namespace fs = std::filesystem;

/// A picture to make: `draw` is given a fresh game and the file to write.
struct Page {
    // The path of the picture below the output folder, without ".png". It may hold slashes, as in
    // "armatures/Cat", which become subfolders. The --only filter and the sorting go by it too.
    std::string name;
    StartAt start;
    std::function<void(LevelDriver&, const std::string& path)> draw;
};

// Moments count from the call, not from one another, and must ascend, because the game can only
// wait forwards. Moments 0.5 and 1.2 wait 0.5 and then 0.7, and for "title.png" write
// "title-1.png" and "title-2.png"; "title.png" itself is not written.
void saveMoments(LevelDriver& game, const std::vector<float>& moments, const fs::path& path) {
    float now = 0;
    for (int number = 1; const float moment : moments) {
        game.wait(moment - now);
        now = moment;
        game.savePng(path.parent_path() / (path.stem().string() + "-" + std::to_string(number++) + ".png"));
    }
}

// The pages keep references to the shots, so the list behind Shots::all() must outlive them.
void addShots(std::vector<Page>& pages) {
    for (const Shot& shot : Shots::all()) {
        pages.push_back({shot.name, shot.start, [&shot](LevelDriver& game, const std::string& path) {
                             shot.arrange(game);
                             if (shot.moments.empty()) {
                                 game.savePng(path);
                             } else {
                                 saveMoments(game, shot.moments, path);
                             }
                         }});
    }
}

/// Some layouts have the same extension.
bool isArmature(const fs::path& file) {
    // The extension is tested first, so other files in the folder are never parsed as JSON.
    return file.extension() == ".ExportJson" && Json::load(file)["bones"];
}

// The driver is here only to be alive while isArmature loads files. It is gone when this returns,
// before makePage starts the first game, so the two never overlap.
void addArmatures(std::vector<Page>& pages) {
    const Driver forReadingFiles;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bakedContentFolder())) {
        // Content is loaded by its name below the content folder, so the folder's own path is cut
        // off: what is left is such as "Cat/Cat.ExportJson", whose page is then called
        // "armatures/Cat".
        const fs::path file = entry.path().lexically_relative(bakedContentFolder());
        if (isArmature(file)) {
            // Takes a copy of the file name, since the page is drawn long after this loop has
            // moved on.
            const auto draw = [file](LevelDriver& game, const std::string& path) {
                ContactSheet sheet;
                sheet.addArmature(file);
                sheet.save(game, path);
            };
            pages.push_back({"armatures/" + file.stem().string(), StartAt::EmptyScene, draw});
        }
    }
}

/// The level's board as it is first dealt, taken out of the game.
ContactSheet::Moment boardOf(LevelDriver& game, int level) {
    // This has to pass while the board still hangs in the running game: once taken out, it stands
    // still.
    constexpr float kUntilSeaHorsesShow = 1;
    game.enterLevel({level});
    game.wait(kUntilSeaHorsesShow);
    const NormalDATA& rules = game.layer().levelData();
    // The reference keeps the board alive when its parent lets go of it on the next line.
    const RefPtr<Node> board = game.layer().boardNode();
    board->removeFromParent();
    constexpr Vec2 kHubInCells{5, -4};
    // Every board is put in the same frame, whatever place it had on the play screen. The boards
    // of a row share one bounding box in ContactSheet, so a leftover offset in one would widen and
    // shrink the whole row.
    board->setPosition(rules.m_mode == LevelMode::Wheel ? kHubInCells * cellSize() : Vec2{});
    for (Node* child : board->children()) {
        // The roof, and the fairy who waits in the wings.
        if (dynamic_cast<Widget*>(child) || child->position().x < -visibleSize().width) {
            // Hidden and not removed, as removal would change the list that the loop is walking.
            child->setVisible(false);
        }
    }
    return {formatted("%d: %d shots", level, rules.m_shots), board};
}

void addBoards(std::vector<Page>& pages) {
    constexpr int kLevelsPerRow = 10;
    constexpr int kLevelsPerPage = 50;
    // Static, so that the lambda below can use it without a capture, although the sheet's optional
    // zoom binds a reference to it.
    static constexpr float kZoom = 0.22f;
    // Pages and rows are always full: a page that begins at 51 has rows from 51, 61, 71, 81 and
    // 91, and ends at 100. Nothing inside stops at kLastLevel, so the number of levels has to be a
    // multiple of kLevelsPerPage.
    for (int first = kFirstLevel; first <= kLastLevel; first += kLevelsPerPage) {
        const auto draw = [first](LevelDriver& game, const std::string& path) {
            ContactSheet sheet(kZoom);
            for (int rowStart = first; rowStart < first + kLevelsPerPage; rowStart += kLevelsPerRow) {
                std::vector<ContactSheet::Moment> boards;
                for (int level = rowStart; level < rowStart + kLevelsPerRow; ++level) {
                    // All fifty boards come from one game, which enters level after level. The
                    // moments hold the boards already taken out until the sheet is saved.
                    boards.push_back(boardOf(game, level));
                }
                sheet.addRow(formatted("Levels %d to %d", rowStart, rowStart + kLevelsPerRow - 1), std::move(boards));
            }
            sheet.save(game, path);
        };
        pages.push_back({formatted("boards-%03d-%03d", first, first + kLevelsPerPage - 1), StartAt::EmptyScene, draw});
    }
    // Each board at the size it is played at, to be judged as the player sees it.
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        const auto draw = [level](LevelDriver& game, const std::string& path) {
            ContactSheet sheet(1.0f);
            sheet.addRow(formatted("Level %d", level), {boardOf(game, level)});
            sheet.save(game, path);
        };
        pages.push_back({formatted("board/%03d", level), StartAt::EmptyScene, draw});
    }
}

/// Each board on a page of its own, large enough to judge it cell by cell.
void addSingleBoards(std::vector<Page>& pages) {
    static constexpr float kZoom = 0.5f;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        const auto draw = [level](LevelDriver& game, const std::string& path) {
            ContactSheet sheet(kZoom);
            sheet.addRow(formatted("Level %d", level), {boardOf(game, level)});
            sheet.save(game, path);
        };
        pages.push_back({formatted("board/%03d", level), StartAt::EmptyScene, draw});
    }
}

/// Reports what went wrong, so that one bad page does not keep the others from being made.
bool makePage(const Page& page, const fs::path& folder) {
    const fs::path path = folder / (page.name + ".png");
    fs::create_directories(path.parent_path());
    // A set, so a complaint that is repeated many times is printed once.
    std::set<std::string> faults;
    try {
        // Each page gets a game of its own, so nothing carries over from the page before. It is
        // made inside the try, so a failure to start counts against this page alone.
        LevelDriver game(page.start);
        page.draw(game, path);
        const std::vector<std::string> badContent = game.takeBadContent();
        faults.insert(badContent.begin(), badContent.end());
        std::cout << page.name << '\n';
    } catch (const DriverError& error) {
        // Only a DriverError is held to its page; any other exception ends the run in main. After
        // a throw the bad content is not collected, and the error's text is the one fault shown.
        faults.insert(error.what());
    }
    for (const std::string& fault : faults) {
        std::cerr << page.name << ": " << fault << '\n';
    }
    return faults.empty();
}

bool makeGallery(const fs::path& folder, const std::string& prefix) {
    std::vector<Page> pages;
    addShots(pages);
    addArmatures(pages);
    addBoards(pages);
    addSingleBoards(pages);
    // An empty prefix, the default, keeps everything. "armatures/Cat" would keep
    // "armatures/CatTail" as well. Nothing has been drawn yet, so what is dropped here costs only
    // its listing.
    std::erase_if(pages, [&](const Page& page) { return !page.name.starts_with(prefix); });
    if (pages.empty()) {
        // Otherwise a mistyped name would draw nothing and still count as a success.
        throw std::invalid_argument("no picture's name begins with \"" + prefix + "\"");
    }
    std::ranges::sort(pages, {}, &Page::name);
    // Counts the failures instead of asking whether there is any, because std::ranges::any_of
    // would stop at the first bad page and leave the rest unmade.
    return std::ranges::count_if(pages, [&](const Page& page) { return !makePage(page, folder); }) == 0;
}

} // namespace
} // namespace hexpot

int main(int argc, char** argv) try {
    std::string folder;
    std::string prefix;
    CLI::App app("Writes a PNG file of every screen, dialog, board and armature. Bad content fails the run.");
    app.add_option("DIR", folder, "Where to write them")->required();
    app.add_option("--only", prefix, "Only the pictures whose names begin so, such as title or armatures/Cat")
        ->type_name("NAME");
    // On a bad command line, or after --help, this macro returns from main with the parser's own
    // exit code.
    CLI11_PARSE(app, argc, argv);
    return hexpot::makeGallery(folder, prefix) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "hexpot-gallery: " << error.what() << '\n';
    return EXIT_FAILURE;
}
