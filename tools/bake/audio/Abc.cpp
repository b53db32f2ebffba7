/*
 * Runs the external abc2midi on a score and returns the MIDI bytes it wrote. Two scratch files
 * carry the results: the program writes the tune to one by its path, and its standard output goes
 * to the other. The messages are searched first, so a complaint that names a line wins over the
 * general failure.
 */
#include "bake/audio/Abc.h"

#include "bake/core/Files.h"
#include "bake/core/SourceError.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <system_error>

namespace bake {
namespace {

/// An empty file that lasts as long as the object.
class ScratchFile {
public:
    ScratchFile() : m_path(fs::temp_directory_path() / "hexpot-XXXXXX"), m_descriptor(mkstemp(m_path.data())) {
        if (m_descriptor < 0) {
            throw std::system_error(errno, std::generic_category(), "cannot create " + m_path);
        }
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() {
        close(m_descriptor);
        unlink(m_path.c_str());
    }

    const std::string& path() const { return m_path; }
    int descriptor() const { return m_descriptor; }

private:
    // Must stay ahead of m_descriptor: members are initialised in this order, and mkstemp replaces
    // the X's in this string.
    std::string m_path;
    int m_descriptor;
};

/// Returns whether the program succeeded.
bool runProgram(std::vector<std::string> words, const ScratchFile& output) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        // The pointers reach into `words`, the function's own copy, so they hold until it returns.
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + words.front());
    }
    int status = 0;
    // A status of 0 means a normal exit with code 0; another exit code or a signal makes it
    // nonzero.
    return waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

std::string abcToMidi(const fs::path& score) {
    const ScratchFile midi;
    const ScratchFile messages;
    const bool succeeded = runProgram({"abc2midi", fs::absolute(score), "-o", midi.path()}, messages);

    const std::string text = readFile(messages.path());
    const std::regex complaintPattern(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
    if (std::smatch complaint; std::regex_search(text, complaint, complaintPattern)) {
        throw SourceError({score, std::stoi(complaint[1])}, complaint[2]);
    }
    std::string bytes = readFile(midi.path());
    if (!succeeded || bytes.empty()) {
        throw SourceError({score}, "abc2midi made no tune of it");
    }
    return bytes;
}

} // namespace bake
