#pragma once

#include <vector>

#include "data/GameTypes.h"
#include "data/Singleton.h"

namespace hexpot {

struct LevelData {
    int id = 0;
    LevelMode mode = LevelMode::Classic;

    bool operator==(const LevelData&) const = default;
};

/// What the map knows of each level without opening its file.
class LvlHeaders : public Singleton<LvlHeaders> {
public:
    /// Appends the headers of "levelHeaders.json"; whatever in it is malformed is skipped.
    void readJson();
    /// In file order, which is level order.
    const std::vector<LevelData>& getData() const { return m_levels; }

private:
    std::vector<LevelData> m_levels;
};

} // namespace hexpot
