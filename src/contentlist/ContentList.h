#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace contentlist {

/// A quick hash of a file's bytes, enough to tell a damaged copy from the file that was baked; no defence against
/// someone who means to fool it.
std::uint64_t hashOf(std::string_view bytes);

/// The same hash over bytes that come in pieces, so that a large file need not be held whole to be checked.
class Hasher {
public:
    Hasher();

    Hasher& add(std::string_view bytes);
    std::uint64_t finish() const;
    std::uint64_t size() const { return m_size; }

private:
    static constexpr std::size_t kStripe = 32;

    void addStripe(const char* stripe);

    std::array<std::uint64_t, 4> m_lanes;
    std::uint64_t m_size = 0;
    /// The start of a stripe that the last piece left unfinished.
    std::array<char, kStripe> m_held{};
    std::size_t m_heldCount = 0;
};

/// What the bake wrote under one name.
struct Listing {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    /// The game plays on without the file, as it does without a sound device.
    bool canDoWithout = false;

    /// Why these bytes are not the ones baked; empty when they are.
    std::string faultIn(std::string_view bytes) const;
    /// The same for the file at this path, read a piece at a time.
    std::string faultInFileAt(const std::string& path) const;
};

/// Every file of the baked content, by its name below the content folder. The bake writes it as its last step, so a
/// bake that did not finish leaves none.
struct ContentList {
    static constexpr const char* kFileName = "content-list.txt";

    std::map<std::string, Listing> files;

    /// One line per file: hash, size in bytes, "needed" or "optional", name; and a last line that counts them.
    std::string text() const;
    /// Throws std::runtime_error, naming the line, when the text is not such a list, names a file outside the folder
    /// that holds it, or lacks its last line.
    static ContentList parse(std::string_view text);
};

} // namespace contentlist
