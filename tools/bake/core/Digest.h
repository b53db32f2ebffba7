#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

/// A running hash of everything that a job's result depends on.
class Digest {
public:
    /// The digest of the baker's own code in one folder of tools/bake, so that editing a stage redoes its work alone.
    static Digest ofCode(std::string_view folder);

    Digest& add(std::string_view bytes);
    std::string hex() const;

private:
    std::uint64_t m_state = 0xcbf29ce484222325;
};

} // namespace bake
