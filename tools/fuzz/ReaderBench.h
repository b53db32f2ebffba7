#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace hexpot {

/// Hands arbitrary bytes, as a file, to one of the content readers, and then uses what was read as the game would:
/// makes it, plays it and draws it. Whatever the bytes, the reader may complain but must return.
class ReaderBench {
public:
    /// The readers are "level", "headers", "layout", "armature", "sheet", "save" and "list" (the content's list of
    /// its files, which the engine starts on); any other name throws. The file
    /// may refer to the pictures and fonts of the content folder.
    ReaderBench(std::string_view reader, std::string contentFolder);
    ~ReaderBench();

    void feed(std::string_view bytes);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace hexpot
