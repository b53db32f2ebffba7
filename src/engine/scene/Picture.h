#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

struct Texture;

/// A frame of a sprite sheet, or a whole image file.
struct Picture {
    std::string name;
    const Texture* texture = nullptr;
    /// Texture coordinates, 0 to 1 from the image's top left.
    Vec2 uvTopLeft{0, 0};
    Vec2 uvBottomRight{1, 1};
    Size size;
    /// Where a bone or a pen holds it, from the lower-left corner.
    Vec2 pivot;
    /// Borders that keep their size when it is stretched.
    Insets slice;
};

/// The frame cache: finds any picture by its name, loading its sheet when needed. Pictures live as long as the engine.
class Pictures : public Service<Pictures> {
public:
    /// Adds a sheet's frames and gets its texture ready. `texture` overrides the one that the sheet names.
    void addSheet(const std::string& sheet, const std::string& texture = {});
    /// Adds a sheet's frames only, and returns its texture; null when the sheet is bad.
    const Texture* readSheet(const std::string& sheet, const std::string& texture = {});
    /// Null, with a log line, when there is no such frame or file.
    const Picture* find(const std::string& name);

private:
    const Picture* findInFiles(const std::string& name);

    std::unordered_map<std::string, Picture> m_pictures;
    std::map<std::string, const Texture*> m_sheets;
    std::unordered_map<std::string, std::string> m_sheetOfPicture;
    bool m_indexRead = false;
};

/// Pictures shown one after another.
struct FrameAnimation {
    std::vector<const Picture*> frames;
    float secondsPerFrame = 0;
};

/// Frame animations by name.
class FrameAnimations : public Service<FrameAnimations> {
public:
    void add(const std::string& name, FrameAnimation animation);
    /// An empty animation, with a log line, when there is none of that name.
    const FrameAnimation& find(const std::string& name) const;

private:
    std::map<std::string, FrameAnimation> m_animations;
};

} // namespace engine
