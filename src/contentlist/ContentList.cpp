/*
 * Hashes baked files, and writes, reads and applies the list that names them. Hasher mixes whole
 * 32-byte stripes into four lanes and holds back an unfinished one; finish then folds size, lanes
 * and remainder into one number. A Listing compares bytes or a file with its size and hash and
 * answers with a reason, empty when they match. ContentList::parse reads back what text writes, so
 * field order, need words and last line have to change in both together.
 */
#include "contentlist/ContentList.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace contentlist {
namespace {

constexpr std::string_view kHeading =
    "# Every file of the baked content: hash, size in bytes, whether the game needs it, name.\n";
/// The list's last line, with the count of files: a list cut short at the end of a line is as well formed as a whole
/// one, and would have the game start without the files that it no longer names.
constexpr std::string_view kEnd = "# The end of the list: ";
constexpr std::string_view kEndCount = " files.";
constexpr std::string_view kNeeded = "needed";
constexpr int kHex = 16;
constexpr int kDecimal = 10;
constexpr std::string_view kOptional = "optional";

// Odd constants with well mixed bits: every input bit reaches every output bit within a few rounds.
constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87;
constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4f;
constexpr std::uint64_t kPrime3 = 0x165667b19e3779f9;

// Copied with memcpy because the bytes need not be aligned for a 64-bit read. The word takes the
// machine's byte order, so the hash depends on it too.
std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// A product carries bits upwards only; the rotation brings the high ones down, where the next
// product can spread them again.
std::uint64_t mixedIn(std::uint64_t lane, std::uint64_t word) {
    constexpr int kTurn = 29;
    return std::rotl(lane ^ (word * kPrime2), kTurn) * kPrime1;
}

std::uint64_t finished(std::uint64_t hash) {
    constexpr int kFold1 = 32;
    constexpr int kFold2 = 29;
    hash ^= hash >> kFold1;
    hash *= kPrime3;
    hash ^= hash >> kFold2;
    return hash;
}

// Fills from the last digit backwards, so leading zeros stay: 0x1f becomes 000000000000001f.
std::string hex(std::uint64_t value) {
    constexpr int kDigits = 16;
    std::string text(kDigits, '0');
    for (int index = kDigits - 1; index >= 0; --index, value >>= 4) {
        text[index] = "0123456789abcdef"[value & 0xf];
    }
    return text;
}

/// The next field of a line up to a blank (or another separator), which is taken off the line.
std::string_view field(std::string_view& line, char separator = ' ') {
    // Without a separator, find gives npos and the whole line is the field; the second min then
    // keeps the cut within the line. "ab 12" gives "ab" and leaves "12", while "ab" leaves
    // nothing.
    const std::size_t end = std::min(line.find(separator), line.size());
    const std::string_view result = line.substr(0, end);
    line.remove_prefix(std::min(end + 1, line.size()));
    return result;
}

/// A name below the content folder, as the bake writes them, so that no list sends the game to read elsewhere.
bool isNameInFolder(std::string_view name) {
    // A trailing slash has to be caught here: for "a/" the loop would take "a", find the name used
    // up and never see an empty part.
    if (name.empty() || name.starts_with('/') || name.ends_with('/')) {
        return false;
    }
    while (!name.empty()) {
        const std::string_view part = field(name, '/');
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
    }
    return true;
}

// The whole text has to be a number, so "12x", a sign, a blank and a value too large for 64 bits
// all fail.
bool readNumber(std::string_view text, std::uint64_t& value, int base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

} // namespace

// Each lane starts from a different value, so equal words in a stripe do not leave equal lanes.
Hasher::Hasher() : m_lanes{kPrime1, kPrime2, ~kPrime1, ~kPrime2} {}

// The hash does not depend on how the bytes are split. With pieces of 20 and 50 bytes, the first
// 20 are held; then 12 complete a stripe, 32 go in directly and 6 are held.
Hasher& Hasher::add(std::string_view bytes) {
    m_size += bytes.size();
    if (m_heldCount > 0) {
        const std::size_t taken = std::min(kStripe - m_heldCount, bytes.size());
        std::memcpy(m_held.data() + m_heldCount, bytes.data(), taken);
        m_heldCount += taken;
        bytes.remove_prefix(taken);
        // The piece is used up and the stripe still has a gap, so it must not be mixed in yet.
        if (m_heldCount < kStripe) {
            return *this;
        }
        addStripe(m_held.data());
        m_heldCount = 0;
    }
    for (; bytes.size() >= kStripe; bytes.remove_prefix(kStripe)) {
        addStripe(bytes.data());
    }
    // Nothing is held at this point and less than a stripe is left, so the rest fits at the start
    // of the buffer.
    std::memcpy(m_held.data(), bytes.data(), bytes.size());
    m_heldCount = bytes.size();
    return *this;
}

void Hasher::addStripe(const char* stripe) {
    // Four lanes take turns with the words of each stripe, so that the processor works on them side by side.
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        m_lanes[lane] = mixedIn(m_lanes[lane], wordAt(stripe + lane * sizeof(std::uint64_t)));
    }
}

// Works on a copy and leaves the state as it is, so more bytes can be added afterwards.
std::uint64_t Hasher::finish() const {
    std::uint64_t hash = m_size * kPrime3;
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        constexpr int kSpread = 13;
        hash = mixedIn(hash, std::rotl(m_lanes[lane], static_cast<int>(lane) * kSpread));
    }
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= m_heldCount; at += sizeof(std::uint64_t)) {
        hash = mixedIn(hash, wordAt(m_held.data() + at));
    }
    // The last bytes are padded with zeros. Inputs that differ only in trailing zero bytes can pad
    // to the same word; the size mixed in at the start tells them apart.
    std::uint64_t tail = 0;
    if (at < m_heldCount) {
        std::memcpy(&tail, m_held.data() + at, m_heldCount - at);
    }
    return finished(mixedIn(hash, tail));
}

std::uint64_t hashOf(std::string_view bytes) {
    return Hasher().add(bytes).finish();
}

std::string Listing::faultIn(std::string_view bytes) const {
    // Comparing sizes first spares hashing a file that was cut short, and gives a clearer reason.
    if (bytes.size() != size) {
        return std::to_string(bytes.size()) + " bytes where " + std::to_string(size) + " were baked";
    }
    return hashOf(bytes) == hash ? std::string() : "other bytes than were baked";
}

std::string Listing::faultInFileAt(const std::string& path) const {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return "it cannot be read";
    }
    // A piece at a time: a tune is read whole by its decoder only, and a picture by its own.
    constexpr std::size_t kPiece = 64 << 10;
    std::vector<char> piece(kPiece);
    Hasher hasher;
    // The last read usually falls short and fails, yet still delivers bytes, which gcount reveals.
    // A file of 100,000 bytes comes as 65,536 and 34,464, and the next read gives 0 and ends the
    // loop.
    while (stream.read(piece.data(), static_cast<std::streamsize>(piece.size())) || stream.gcount() > 0) {
        hasher.add({piece.data(), static_cast<std::size_t>(stream.gcount())});
    }
    // Reaching the end also sets the fail bit, so only bad() marks a real read error here.
    if (stream.bad()) {
        return "it cannot be read";
    }
    if (hasher.size() != size) {
        return std::to_string(hasher.size()) + " bytes where " + std::to_string(size) + " were baked";
    }
    return hasher.finish() == hash ? std::string() : "other bytes than were baked";
}

// The map is sorted by name, so the same files give the same text.
std::string ContentList::text() const {
    std::string text(kHeading);
    for (const auto& [name, listing] : files) {
        text += hex(listing.hash) + ' ' + std::to_string(listing.size) + ' ' +
                std::string(listing.canDoWithout ? kOptional : kNeeded) + ' ' + name + '\n';
    }
    return text + std::string(kEnd) + std::to_string(files.size()) + std::string(kEndCount) + '\n';
}

ContentList ContentList::parse(std::string_view text) {
    ContentList list;
    int number = 0;
    bool isWhole = false;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            throw std::runtime_error("line " + std::to_string(number) + " is cut off");
        }
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        // Nothing may follow the end line, not even a comment or a blank line.
        if (isWhole) {
            throw std::runtime_error("line " + std::to_string(number) + " follows its end");
        }
        // Has to come before the test for comments, because the end line starts with '#' as well.
        if (line.starts_with(kEnd)) {
            std::uint64_t count = 0;
            line.remove_prefix(kEnd.size());
            // The ending is checked first because the length subtracted below would wrap round on
            // a shorter line.
            if (!line.ends_with(kEndCount) ||
                !readNumber(line.substr(0, line.size() - kEndCount.size()), count, kDecimal) ||
                count != list.files.size()) {
                throw std::runtime_error("line " + std::to_string(number) + " does not end a list of " +
                                         std::to_string(list.files.size()) + " files");
            }
            isWhole = true;
            continue;
        }
        if (line.starts_with('#')) {
            continue;
        }
        Listing listing;
        // Each field is taken off the line even if an earlier one was unreadable. What remains is
        // the name, which may therefore contain blanks.
        const bool hashRead = readNumber(field(line), listing.hash, kHex);
        const bool sizeRead = readNumber(field(line), listing.size, kDecimal);
        const std::string_view need = field(line);
        if (!hashRead || !sizeRead || (need != kNeeded && need != kOptional) || line.empty()) {
            throw std::runtime_error("line " + std::to_string(number) + " is not a hash, a size, a need and a name");
        }
        if (!isNameInFolder(line)) {
            throw std::runtime_error("line " + std::to_string(number) + " names a file outside the content");
        }
        listing.canDoWithout = need == kOptional;
        // A repeated name keeps its first listing and adds nothing to the size, so the count on
        // the last line has to be that of distinct names.
        list.files.emplace(line, listing);
    }
    if (!isWhole) {
        throw std::runtime_error(number == 0 ? "it is empty" : "it is cut short after line " + std::to_string(number));
    }
    return list;
}

} // namespace contentlist
