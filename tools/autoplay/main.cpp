// hexpot-autoplay: plays levels through the real game, to prove them and to tune them. See docs/levels.md.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>

#include "autoplay/AimSweep.h"
#include "autoplay/Aloud.h"
#include "autoplay/Report.h"
#include "autoplay/Tuning.h"
#include "autoplay/Workers.h"
#include "data/BubbleDataMgr.h"
#include "engine/core/Log.h"

namespace hexpot::autoplay {
namespace {

constexpr int kLastSeed = 1'000'000;
constexpr std::size_t kGamesPerProgressLine = 200;

// The lists stay text until `parseNumbers` reads them, and an empty string means that the option
// was not given. The values here are the defaults that the command line starts from.
struct Options {
    std::string levels = "1-200";
    std::string seeds = "1";
    std::vector<std::string> players{"skilled", "casual"};
    int jobs = 1;
    std::string sources;
    std::string tune;
    std::string curve;
    std::string sounds;
    bool aloud = false;
    float think = 0;
    bool aims = false;
};

/// Reads "3", "1-10" or "1-10,15".
std::set<int> parseNumbers(const std::string& text, int most) {
    std::set<int> numbers;
    // The added comma lets each entry end alike: "1-10,15" is read as "1-10," and then "15,".
    std::istringstream stream(text + ',');
    for (int first = 0, last = 0; stream.peek() != EOF;) {
        stream >> first;
        last = first;
        if (stream.peek() == '-') {
            stream.ignore() >> last;
        }
        // A number that cannot be read, or that is too large for an int, puts the stream into a
        // failed state, in which `get` returns no comma. So an empty text, "3-" and "1,,2" are
        // refused here too, and a list that is returned has at least one number.
        if (stream.get() != ',' || first < 1 || last < first || last > most) {
            throw std::invalid_argument(
                formatted("\"%s\" is not a list such as 1-10,15 within 1-%d", text.c_str(), most));
        }
        for (int number = first; number <= last; ++number) {
            numbers.insert(number);
        }
    }
    return numbers;
}

/// Those that are to be played; none when the baked ones are.
Levels chosenSources(const Options& options) {
    // An empty result stands for the baked levels; `listGames` turns it into a null source for
    // each game.
    if (options.sources.empty()) {
        return {};
    }
    Levels all = readLevels(options.sources);
    Levels chosen;
    for (const int number : parseNumbers(options.levels, kLastLevel)) {
        // Extracting a number that the folder lacks gives an empty node, and inserting an empty
        // node reports false. A level that is found moves over without a copy.
        if (!chosen.insert(all.extract(number)).inserted) {
            throw std::invalid_argument(formatted("%s has no level %d", options.sources.c_str(), number));
        }
        // This changes the level in memory alone. `tuneShots` later replaces the number, before
        // `run` writes the headers.
        if (options.tune == "shots") {
            chosen.at(number).shots = kPlentyOfShots;
        }
    }
    return chosen;
}

/// Of the levels chosen, or of those given.
std::vector<Game> listGames(const Options& options, const Levels& sources, bool stopsAtGoal,
                            std::optional<std::set<int>> levels = std::nullopt) {
    // Levels are the outer loop, then seeds, then players, and the CSV rows follow this order.
    // Levels 1-12 with seeds 1-5 and two players make 120 games. With sources, each game is given
    // the address of its level, so `sources` must outlive the list.
    std::vector<Game> games;
    for (const int level : levels.value_or(parseNumbers(options.levels, kLastLevel))) {
        for (const int seed : parseNumbers(options.seeds, kLastSeed)) {
            for (const std::string& name : options.players) {
                // The position of the name is the value of the enum, so `kPlayerNames` must keep
                // the order of `PlayerKind`. The names must have been checked before, since an
                // unknown one would give a value past the last.
                const auto player =
                    static_cast<PlayerKind>(std::ranges::find(kPlayerNames, name) - kPlayerNames.begin());
                games.push_back({level, seed, player, sources.empty() ? nullptr : &sources.at(level), stopsAtGoal});
                if (!options.sounds.empty()) {
                    // Level 7 with seed 1 and the casual player writes
                    // level-007-seed-1-casual.txt. With all three in the name, games that run at
                    // once do not share a file.
                    games.back().soundJournal =
                        formatted("%s/level-%03d-seed-%d-%s.txt", options.sounds.c_str(), level, seed, name.c_str());
                }
            }
        }
    }
    return games;
}

/// Of the workers' processor time, so that it does not depend on what else the machine is doing: all the frames that
/// they have played.
double framesPerSecond(double frames) {
    rusage usage{};
    // Counts the children that have ended and been waited for, since the start of the program. So
    // `frames` must also run over all rounds of play: 120000 frames in 35 seconds of user and 5 of
    // system time give 3000.
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return frames / (seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

/// Sweeps the aims of each level's opening. True when the guide and the flight agree everywhere.
bool sweep(const Options& options) {
    const std::set<int> levels = parseNumbers(options.levels, kLastLevel);
    // Workers are known by index from 0, and this turns an index back into a level number when the
    // chosen levels have holes.
    const std::vector<int> numbers(levels.begin(), levels.end());
    AimCounts total;
    int unswept = 0;
    runApart<AimCounts>(
        numbers.size(), options.jobs,
        [&](std::size_t index, AimCounts& counts) {
            LevelDriver driver;
            makeSaveFor(numbers[index]);
            // The sweep loads a magic ball, to see the row that the guide lights.
            playerData().setWinLockMagic(true);
            playerData().setItemNumByTag(ItemTag::Magic, 1);
            // A fault caught here lets the worker end normally, with its counts as they began. The
            // parent therefore asks for `swept` as well as `sound`.
            try {
                driver.enterLevel({numbers[index]});
                driver.waitForPlay();
                counts = sweepAims(driver);
            } catch (const std::exception& error) {
                std::cerr << formatted("level %d: %s\n", numbers[index], error.what());
            }
        },
        [&](std::size_t index, const AimCounts& counts, bool sound) {
            if (!sound || !counts.swept) {
                ++unswept;
                std::cout << formatted("level %d: not swept\n", numbers[index]);
                return;
            }
            // Levels without a finding print nothing. Unmarked aims earn a line here, but the
            // result of the sweep asks only about disagreements and levels not swept.
            if (counts.disagreements() > 0 || counts.unmarked > 0) {
                std::cout << formatted("level %d: %s\n", numbers[index], describe(counts).c_str());
            }
            total += counts;
        });
    std::cout << formatted("%zu levels, %d not swept: ", numbers.size(), unswept) << describe(total) << '\n';
    return unswept == 0 && total.disagreements() == 0;
}

// Uses the same order of names as `listGames`; a player named twice counts once.
std::set<PlayerKind> chosenPlayers(const Options& options) {
    std::set<PlayerKind> players;
    for (const std::string& name : options.players) {
        players.insert(static_cast<PlayerKind>(std::ranges::find(kPlayerNames, name) - kPlayerNames.begin()));
    }
    return players;
}

/// Draws the levels played into the curve, and keeps the figures that the curve already has of the others.
void drawCurve(const Options& options, const std::vector<Record>& records, const Levels& sources) {
    CurveFigures figures =
        curveFigures(records, sources, parseNumbers(options.seeds, kLastSeed), chosenPlayers(options));
    // The old curve must be read before the stream below opens the file, because opening it for
    // writing empties it. Without an old file the figures are those of the games just played.
    if (std::ifstream file(options.curve); file) {
        figures = merged(std::move(figures), figuresInCurve(std::string(std::istreambuf_iterator<char>(file), {})));
    }
    // The flush makes a failed write, such as on a full disk, show in the stream before it is
    // tested.
    if (!(std::ofstream(options.curve) << curvePicture(figures) << std::flush)) {
        throw std::runtime_error("cannot write " + options.curve);
    }
    std::cerr << "the curve, " << figures.games << ":\n" << curveSummary(figures);
    // The folder is read again because `sources` holds just the levels chosen, while the merged
    // figures can cover others.
    if (const std::set<int> stale = staleLevels(figures, readLevels(options.sources)); !stale.empty()) {
        std::cerr << "drawn from other levels: " << listOf(stale) << '\n';
    }
}

// Takes one of three ways: the sweep of aims, one game aloud, or a batch in workers with optional
// tuning and curve. In a batch the rows go to stdout and progress to stderr, so that the CSV can
// be redirected by itself. The result becomes the exit status.
bool run(const Options& options) {
    if (options.aims) {
        return sweep(options);
    }
    if (options.aloud) {
        const Levels sources = chosenSources(options);
        // The lowest level and seed with the first player named. This game runs in the program's
        // own process, so the workers' limit on processor time does not apply.
        Game game = listGames(options, sources, false).front();
        game.thinkSeconds = options.think;
        return playAloud(game, std::cout);
    }
    Levels sources = chosenSources(options);
    std::cout << kCsvHeading << '\n';
    std::ptrdiff_t unsound = 0;
    double frames = 0;
    // May run several times when shots are tuned. `faults` is of one round, while `unsound` and
    // `frames` add up over the rounds, so a fault in a trial round also fails the whole run.
    const auto playAndReport = [&](const std::vector<Game>& games) {
        std::size_t played = 0;
        const std::vector<Record> records = playAll(games, options.jobs, [&](const Record& record) {
            std::cout << csvRow(record) << '\n';
            if (++played % kGamesPerProgressLine == 0) {
                std::cerr << formatted("%zu of %zu games\n", played, games.size());
            }
        });
        const auto faults =
            std::ranges::count_if(records, [](const Record& record) { return !record.outcome.isSound; });
        unsound += faults;
        for (const Record& record : records) {
            frames += record.outcome.frames;
        }
        std::cerr << summary(records)
                  << formatted("%.0f frames a second in each job; %td games with faults\n", framesPerSecond(frames),
                               faults);
        return records;
    };
    // Only the first games for tuning shots stop at the goal; the trial rounds below play on, as
    // normal games do.
    const std::vector<Record> records = playAndReport(listGames(options, sources, options.tune == "shots"));

    if (options.tune == "shots") {
        tuneShots(sources, records, [&](const Levels& trial) {
            // The levels to play come from the trial and not from `--levels`, as a trial need not
            // hold all of them. The games point into `trial`, which stays alive until they have
            // been played.
            std::set<int> numbers;
            for (const auto& [number, level] : trial) {
                numbers.insert(number);
            }
            return playAndReport(listGames(options, trial, false, numbers));
        });
    } else if (options.tune == "stars") {
        tuneStars(sources, records);
    }
    if (!options.tune.empty()) {
        writeHeaders(options.sources, sources);
    }
    // `--curve` excludes `--tune`, so these records come from games with the levels' own shots.
    if (!options.curve.empty()) {
        drawCurve(options, records, sources);
    }
    return unsound == 0;
}

} // namespace
} // namespace hexpot::autoplay

// The handler around the whole body turns an exception, such as that for a malformed list, into
// one line on stderr and a failed exit status.
int main(int argc, char** argv) try {
    using namespace hexpot::autoplay;
    Options options;
    CLI::App app(
        "Plays levels by real touches, without a window, and prints a CSV row for each game. "
        "A stuck game, a failed audit, bad content or a win of levels 1 to 12 without a star fails the run.");
    // Must come before the options, since each takes these defaults when it is added.
    app.option_defaults()->always_capture_default();
    app.add_option("--levels", options.levels, "Such as 7, 1-12 or 1-12,39")->type_name("LIST");
    app.add_option("--seeds", options.seeds, "Each sets the clock, and with it the game's luck")->type_name("LIST");
    // The check also protects the lookups in `listGames` and `chosenPlayers`, which do not test
    // whether a name was found.
    auto* players = app.add_option("--player", options.players, "One, or several with commas")
                        ->delimiter(',')
                        ->check(CLI::IsMember(std::vector<std::string>(kPlayerNames.begin(), kPlayerNames.end())));
    // At least one job is needed, as `runApart` would start no worker with none. The rows stay the
    // same because it reports in the order of the list.
    app.add_option("--jobs", options.jobs, "Games played at once; the rows are the same")->check(CLI::Range(1, 256));
    auto* sources = app.add_option("--sources", options.sources, "Play the levels written here, not the baked ones")
                        ->check(CLI::ExistingDirectory);
    // Excluding `--player` means that a tuning plays with both default players. The folder is
    // needed because `run` writes the tuned headers into it.
    auto* tune = app.add_option("--tune", options.tune, "Measure this, and write it into the sources")
                     ->check(CLI::IsMember({"shots", "stars"}))
                     ->needs(sources)
                     ->excludes(players);
    app.add_flag("--aims", options.aims,
                 "Instead of playing, compare the guide with the flight at every aim of each level's opening")
        ->excludes(players)
        ->excludes(sources);
    app.add_option("--sounds", options.sounds,
                   "With music on, write each game's requests for sounds into this folder, for hexpot-listen --replay")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--aloud", options.aloud,
                 "Play the first game alone on the sound device, in real time, from the title through the map")
        ->excludes(sources);
    // Takes effect only with `--aloud`; the other ways through `run` do not read it.
    app.add_option("--think", options.think, "Seconds of aiming before each shot")->check(CLI::Range(0.0, 30.0));
    app.add_option("--curve", options.curve,
                   "Draw the difficulty curve into this SVG file, keeping what it has of the levels not played")
        ->type_name("FILE")
        ->needs(sources)
        ->excludes(tune);
    // Returns from `main` by itself after `--help` or a bad option, so nothing is played then.
    CLI11_PARSE(app, argc, argv);
    return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "hexpot-autoplay: " << error.what() << '\n';
    return EXIT_FAILURE;
}
