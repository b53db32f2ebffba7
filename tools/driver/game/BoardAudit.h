#pragma once

#include <string>
#include <vector>

namespace hexpot {

class WyxGameScene;

/// What is wrong with a board that has settled, one line per fault: the map and the drawn cells must agree, each
/// cell must stand at its own place and hang from an anchor, no flood may be half done, and the shots counter must
/// match the queue.
std::vector<std::string> auditBoard(WyxGameScene& layer);

} // namespace hexpot
