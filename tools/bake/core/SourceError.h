#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A place in a content source. Line 0 stands for the file as a whole.
struct Place {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A fault in a content source, worded like a compiler's message so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& reason) : std::runtime_error(place.text() + ": " + reason) {}
};

} // namespace bake
