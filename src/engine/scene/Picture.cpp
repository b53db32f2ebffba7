/*
 * Finds pictures and frame animations by name. A picture is sought among those known, then through
 * the index that names its sheet, and last as an image file of its own. Whatever is found on the
 * way is stored, so later lookups end at the first step. Reading a sheet stores all its frames at
 * once.
 */
#include "engine/scene/Picture.h"

#include "engine/core/Log.h"
#include "engine/scene/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr const char* kPictureIndex = "pictures.json";

// Turns a frame's pixels into fractions of the texture: x 64 and width 32 on a texture 256 wide
// give 0.25 to 0.375. Without a size of its own the frame takes that of its rect, and without a
// pivot its centre.
Picture readFrame(const std::string& name, const Json& frame, const Texture& texture) {
    if (!frame["rect"]) {
        frame.complain("a frame needs a rect");
    }
    const auto [x, y, width, height] = frame["rect"].insets();
    const Size size = frame["size"].size({width, height});
    return {.name = name,
            .texture = &texture,
            .uvTopLeft = {x / texture.size.width, y / texture.size.height},
            .uvBottomRight = {(x + width) / texture.size.width, (y + height) / texture.size.height},
            .size = size,
            .pivot = frame["pivot"].pair(size.centre()),
            .slice = frame["slice"].insets()};
}

} // namespace

void Pictures::addSheet(const std::string& sheet, const std::string& texture) {
    // Only sheets added here are preloaded. One reached through `find` is read without that.
    if (const Texture* found = readSheet(sheet, texture)) {
        Textures::get().preload(*found);
    }
}

const Texture* Pictures::readSheet(const std::string& sheet, const std::string& texture) {
    // The entry is made before loading, so a sheet that fails stays known as null and is not read
    // again.
    const auto [entry, isNew] = m_sheets.try_emplace(sheet);
    if (!isNew) {
        return entry->second;
    }
    const Json json = Json::load(sheet);
    if (json) {
        entry->second = Textures::get().find(texture.empty() ? json["texture"].text() : texture);
    }
    if (entry->second) {
        for (const auto& [name, frame] : json["frames"].members()) {
            // The first picture of a name wins; a later sheet does not replace it.
            m_pictures.try_emplace(name, readFrame(name, frame, *entry->second));
        }
    }
    return entry->second;
}

const Picture* Pictures::find(const std::string& name) {
    const auto known = m_pictures.find(name);
    const Picture* picture = known != m_pictures.end() ? &known->second : findInFiles(name);
    if (!picture) {
        logBadContent("no picture \"%s\"", name.c_str());
    }
    return picture;
}

const Picture* Pictures::findInFiles(const std::string& name) {
    // The flag is set whether or not the index exists, so it is looked for once.
    if (!std::exchange(m_indexRead, true) && !Files::get().fullPath(kPictureIndex).empty()) {
        for (const auto& [picture, sheet] : Json::load(kPictureIndex).members()) {
            m_sheetOfPicture.emplace(picture, sheet.text());
        }
    }
    if (const auto sheet = m_sheetOfPicture.find(name); sheet != m_sheetOfPicture.end() && !sheet->second.empty()) {
        readSheet(sheet->second);
        const auto frame = m_pictures.find(name);
        // A picture that the index assigns to a sheet is not sought as a file if the sheet lacks
        // it.
        return frame != m_pictures.end() ? &frame->second : nullptr;
    }
    const Texture* texture = Files::get().fullPath(name).empty() ? nullptr : Textures::get().find(name);
    if (!texture) {
        return nullptr;
    }
    Picture& picture = m_pictures[name];
    picture.name = name;
    picture.texture = texture;
    picture.size = texture->size;
    picture.pivot = texture->size.centre();
    return &picture;
}

void FrameAnimations::add(const std::string& name, FrameAnimation animation) {
    // Unlike pictures, a later animation replaces an earlier one of the same name.
    m_animations[name] = std::move(animation);
}

const FrameAnimation& FrameAnimations::find(const std::string& name) const {
    if (const auto found = m_animations.find(name); found != m_animations.end()) {
        return found->second;
    }
    logBadContent("no frame animation \"%s\"", name.c_str());
    // Static, so the returned reference stays valid after the call.
    static const FrameAnimation kEmpty;
    return kEmpty;
}

} // namespace engine
