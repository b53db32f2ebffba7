#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace contentlist {

/// A quick hash of a file's bytes, enough to tell a damaged copy from the file that was baked; no defence against
/// someone who means to fool it.
std::uint64_t hashOf(std::string_view bytes);

/// What the bake wrote under one name.
struct Listing {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    /// The game plays on without the file, as it does without a sound device.
    bool canDoWithout = false;

    /// Why these bytes are not the ones baked; empty when they are.
    std::string faultIn(std::string_view bytes) const;
};

/// Every file of the baked content, by its name below the content folder. The bake writes it as its last step, so a
/// bake that did not finish leaves none.
struct ContentList {
    static constexpr const char* kFileName = "content-list.txt";

    std::map<std::string, Listing> files;

    /// One line per file: hash, size in bytes, "needed" or "optional", name.
    std::string text() const;
    /// Throws std::runtime_error, naming the line, when the text is not such a list, or names a file outside the
    /// folder that holds it.
    static ContentList parse(std::string_view text);
};

} // namespace contentlist
