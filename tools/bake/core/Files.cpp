/*
 * Reads, writes and lists files for the rest of the baker, reporting failed opens and writes as a
 * SourceError that names the path.
 */
#include "bake/core/Files.h"

#include "bake/core/SourceError.h"

#include <algorithm>
#include <fstream>

namespace bake {

std::string readFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    // On some platforms a folder can be opened as a stream, so the kind of file is checked too.
    if (!stream || !fs::is_regular_file(path)) {
        throw SourceError({path}, "cannot be read");
    }
    std::string bytes(fs::file_size(path), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream stream(path, std::ios::binary);
    // Flushed here because an error on closing in the destructor would go unnoticed.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw SourceError({path}, "cannot be written");
    }
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> paths;
    if (!fs::is_directory(folder)) {
        return paths;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // Skipping dot files also keeps the baker's owner mark from being listed as stale output.
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(suffix)) {
            paths.push_back(entry.path());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace bake
