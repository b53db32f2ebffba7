/*
 * Hashes byte strings one after another into a 64-bit state, whose hex text can name a cache
 * folder.
 */
#include "bake/core/Digest.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace bake {

Digest Digest::ofCode(std::string_view folder) {
    static const std::map<std::string_view, std::string_view> kHashes{
#include "CodeHashes.inc"
    };
    // A folder missing from the table makes `at` throw.
    return Digest().add(kHashes.at(folder));
}

Digest& Digest::add(std::string_view bytes) {
    constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    for (const unsigned char byte : bytes) {
        m_state = (m_state ^ byte) * kFnvPrime;
    }
    // The length keeps ("ab", "c") apart from ("a", "bc").
    m_state = (m_state ^ bytes.size()) * kFnvPrime;
    return *this;
}

std::string Digest::hex() const {
    std::ostringstream text;
    // Padded to 16 digits, so leading zeros survive and all digests are equally long.
    text << std::hex << std::setfill('0') << std::setw(2 * sizeof m_state) << m_state;
    return text.str();
}

} // namespace bake
