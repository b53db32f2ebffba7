// hexpot-fuzz --reader=NAME [libFuzzer's options and corpus folders]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

#include "driver/Driver.h"
#include "fuzz/ReaderBench.h"

namespace {

std::optional<hexpot::ReaderBench> bench;

} // namespace

// NOLINTBEGIN(readability-identifier-naming, readability-non-const-parameter): libFuzzer declares these.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // libFuzzer passes over options with two dashes.
    constexpr std::string_view kOption = "--reader=";
    for (const std::string_view argument : std::span(*argv, static_cast<std::size_t>(*argc))) {
        if (argument.starts_with(kOption)) {
            bench.emplace(argument.substr(kOption.size()), hexpot::bakedContentFolder());
            // Before the engine's own statics, which are younger than `bench` and would go first.
            std::atexit([] { bench.reset(); });
            return 0;
        }
    }
    std::fputs("Say which reader to fuzz: --reader=level|headers|layout|armature|sheet|save|list\n", stderr);
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bench->feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
// NOLINTEND(readability-identifier-naming, readability-non-const-parameter)
