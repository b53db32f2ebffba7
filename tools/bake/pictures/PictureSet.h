#pragma once

#include "bake/svg/Kit.h"

namespace bake {

/// The files that a `data-sheet` value stands for.
struct SheetFiles {
    explicit SheetFiles(const std::string& sheet);

    std::string plist;
    std::string texture;
};

/// All pictures of the game by name. Stages add to it until `bakePictures` draws them.
class PictureSet {
public:
    /// Starts with the pictures of every source in `art/`.
    explicit PictureSet(const fs::path& contentDir);

    /// Adds the pictures of a source, which may be generated: it has the kit at hand like any other.
    void addSvg(const Element& root);
    void add(Picture picture);

    const Picture* find(const std::string& name) const;
    const std::map<std::string, Picture>& all() const { return m_pictures; }

private:
    Kit m_kit;
    std::map<std::string, Picture> m_pictures;
};

} // namespace bake
