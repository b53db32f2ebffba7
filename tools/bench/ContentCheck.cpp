// What checking the baked content against its list costs at the start, and what hashing all of it would cost.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "Figures.h"
#include "contentlist/ContentList.h"
#include "driver/Driver.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace hexpot::bench {
namespace {

using Clock = std::chrono::steady_clock;
// Odd, so that the median is a run that took place: index 9 / 2 = 4, the fifth of nine sorted
// times.
constexpr int kRuns = 9;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class Work>
double medianMilliseconds(const Work& work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        times.push_back(millisecondsSince(start));
    }
    std::ranges::sort(times);
    return times[kRuns / 2];
}

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The string gets its full size first, since read() fills it in place; file_size throws if
    // there is no such file.
    std::string bytes(std::filesystem::file_size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

/// Asks the kernel to drop the files from its cache, as after a reboot; they are still on the disk.
void forget(const std::vector<std::filesystem::path>& paths) {
    for (const std::filesystem::path& path : paths) {
        // A file that does not open is passed over. In the advice, offset 0 with length 0 means
        // the whole file.
        if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
            posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
            close(file);
        }
    }
}

const Measurement kContentCheck("ContentCheck", [] {
    const std::string folder = bakedContentFolder();
    const auto list =
        contentlist::ContentList::parse(bytesOf(std::filesystem::path(folder) / contentlist::ContentList::kFileName));
    std::vector<std::filesystem::path> paths;
    std::uintmax_t total = 0;
    // These two counts only word the first report; the check itself is timed through
    // engine::Files.
    std::size_t hashedAtStart = 0;
    std::uintmax_t bytesHashedAtStart = 0;
    for (const auto& [name, listing] : list.files) {
        paths.push_back(std::filesystem::path(folder) / name);
        total += listing.size;
        // As the start checks them: the needed files but the pictures.
        if (!listing.canDoWithout && !name.ends_with(".png") && !name.ends_with(".jpg")) {
            ++hashedAtStart;
            bytesHashedAtStart += listing.size;
        }
    }
    // The object is made and dropped within the call, so each timed run does the work of its
    // constructor afresh.
    const auto start = [&] { const engine::Files files(folder, ""); };
    const auto hashAll = [&] {
        std::uint64_t sum = 0;
        for (const std::filesystem::path& path : paths) {
            sum += contentlist::hashOf(bytesOf(path));
        }
        // Uses the sum, or the compiler could leave out hashing whose result nobody reads.
        benchmark::DoNotOptimize(sum);
    };

    // Of these figures only this one has a limit, 20 ms, over which the run fails; the others are
    // there to compare it with.
    report(engine::formatted("content check at the start: the sizes of %zu files, the hashes of %zu (%.2f MB)",
                             paths.size(), hashedAtStart, static_cast<double>(bytesHashedAtStart) / 1e6),
           medianMilliseconds(start), "ms", 20);
    // The cache is dropped in every run, because the run before has filled it again. That happens
    // inside the timed work, so the figure includes opening each file and giving the advice.
    report("the same from a cold disk", medianMilliseconds([&] {
               forget(paths);
               start();
           }),
           "ms");
    report(engine::formatted("hashing all %.0f MB instead, from memory", static_cast<double>(total) / 1e6),
           medianMilliseconds(hashAll), "ms");
    report("the same from a cold disk", medianMilliseconds([&] {
               forget(paths);
               hashAll();
           }),
           "ms");

    // One block as large as all the files together, made before the timing, so that neither
    // reading nor allocating counts towards the speed of the hash.
    const std::string block(total, 'x');
    // From milliseconds to seconds, for the division below: 50,000,000 bytes in 10 ms are 0.05 GB
    // in 0.01 s, or 5 GB/s.
    const double seconds = medianMilliseconds([&] { benchmark::DoNotOptimize(contentlist::hashOf(block)); }) / 1000;
    report("the hash alone", static_cast<double>(total) / 1e9 / seconds, "GB/s");
});

} // namespace
} // namespace hexpot::bench
