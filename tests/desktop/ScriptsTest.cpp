#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "driver/TempFolder.h"
#include "driver/desktop/RunningProgram.h"

namespace hexpot {
namespace {

using testing::HasSubstr;

/// A copy of the repository's scripts, with no build yet.
class Checkout {
public:
    Checkout() {
        for (const char* file : {"run", "tools/setup.sh"}) {
            // copy_file makes no folders, so tools has to exist before setup.sh goes into it.
            std::filesystem::create_directories(std::filesystem::path(m_root / file).parent_path());
            std::filesystem::copy_file(std::string(HEXPOT_SOURCE_DIR) + "/" + file, m_root / file);
        }
    }

    const TempFolder& root() const { return m_root; }

    /// As if the game had been built.
    void build() const {
        std::filesystem::create_directories(m_root / "build/release/bin");
        // printf, unlike echo, adds no newline, which would otherwise become part of the link's
        // target.
        std::filesystem::create_symlink(runShell("printf %s \"$HEXPOT\"").output, m_root / "build/release/bin/hexpot");
    }

private:
    TempFolder m_root;
};

TEST(ScriptsTest, HelpAndVersionNeedNoBuildAndWaitForNone) {
    const Checkout checkout;
    for (const char* option : {"--help", "--version"}) {
        const Outcome before = runShell(checkout.root() / "run " + option);
        EXPECT_EQ(before.exitCode, 0);
        EXPECT_THAT(before.output, HasSubstr("not built yet"));
        EXPECT_THAT(before.output, HasSubstr("installs the packages"));
        EXPECT_FALSE(std::filesystem::exists(checkout.root() / "build"));
    }
    checkout.build();
    EXPECT_THAT(runShell(checkout.root() / "run --help").output, HasSubstr("--save-dir DIR"));
    EXPECT_THAT(runShell(checkout.root() / "run --version").output, HasSubstr("Hexpot 1."));
}

/// Stands in for apt-get, which says a thousand lines and then succeeds or not, and for the rest of Debian's tools.
void fakeDebian(const TempFolder& folder, bool installs) {
    folder.write("bin/apt-get", std::string("#!/bin/sh\nseq 1000\n") + (installs ? "exit 0\n" : "exit 100\n"));
    folder.write("bin/dpkg-query", "#!/bin/sh\nexit 0\n");
    folder.write("bin/sudo", "#!/bin/sh\nexec \"$@\"\n");
    folder.write("packages.txt", "# for this test\nalpha\nbeta\n");
    runShell("chmod +x " + folder / "bin/*");
}

TEST(ScriptsTest, InstallingSaysOneLineForEachStepAndNamesItsLogWhenItFails) {
    for (const bool installs : {true, false}) {
        const TempFolder repository;
        fakeDebian(repository, installs);
        const Outcome outcome =
            runShell("cd " + repository.path() + " && PATH=" + repository / "bin" + ":$PATH bash -c 'source " +
                     HEXPOT_SOURCE_DIR "/tools/setup.sh && install_packages'");
        const std::string log = repository / "build/install.log";
        EXPECT_EQ(outcome.exitCode, installs ? 0 : 1);
        EXPECT_THAT(outcome.output, HasSubstr("Installing alpha beta"));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), installs ? 2 : 3) << outcome.output;
        EXPECT_EQ(outcome.output.find(log) != std::string::npos, !installs) << outcome.output;
        // Two runs of apt-get at 1000 lines each, all kept for the log. A first run that exits
        // with 100 does not keep the second from being made.
        EXPECT_EQ(runShell("wc -l < " + log).output, "2000\n");
    }
}

} // namespace
} // namespace hexpot
