/*
 * Loads the JSON sources of one kind at a time, checks each and publishes it only after its check
 * has passed. A file is published together with the place of its source. Armatures also add their
 * rows to a preload list, which is published once the loop is over and the list complete.
 */
#include "bake/scenes/SceneStages.h"

#include "bake/core/Text.h"
#include "bake/json/Shorthand.h"
#include "bake/scenes/Checks.h"

namespace bake {
namespace {

/// The game's table reader skips the first row and takes the second for the keys.
constexpr auto kPreloadListHead = "Armatures that the title screen loads,,\nfile,plist,texture\n";

/// "plist,texture" for the first of an armature's pictures that lies in a sheet.
std::string sheetColumns(const Json& armature, const PictureSet& pictures) {
    // The result of find is used without a test, so checkArmature must have accepted the armature
    // before this is called.
    for (const Json& bone : armature.listOrEmpty("bones")) {
        for (const Json& name : picturesOfBone(bone)) {
            if (const std::string& sheet = pictures.find(name.string())->sheet; !sheet.empty()) {
                const SheetFiles files(sheet);
                return files.plist + ',' + files.texture;
            }
        }
    }
    // Both columns stay empty, but the comma keeps the row at three columns.
    return ",";
}

} // namespace

void bakeArmatures(Context& context, const PictureSet& pictures) {
    const fs::path folder = context.contentDir() / "animations";
    std::string preloadList = kPreloadListHead;
    std::map<std::string, Place> names;
    for (const Json& armature : loadJsonSources(folder)) {
        checkArmature(armature, pictures);
        const std::string& name = armature["name"].string();
        // When the name is taken, emplace leaves the first entry as it was, so the message can
        // tell where that one stands.
        if (const auto [earlier, isNew] = names.emplace(name, armature.place()); !isNew) {
            armature.fail("armature " + inQuotes(name) + " is also defined at " + earlier->second.text());
        }
        // Without a `file`, an armature named hero goes to hero/hero.ExportJson.
        const std::string file = armature.stringOr("file", name + '/' + name + ".ExportJson");
        context.publish(file, armature.serialize(), armature.place());
        // An armature is preloaded unless it says false; leaving `preload` out means yes.
        if (const Json* preload = armature.find("preload"); !preload || preload->boolean()) {
            preloadList += file + ',' + sheetColumns(armature, pictures) + '\n';
        }
    }
    // The list comes from no single source, so the folder serves as its place.
    context.publish("gameEffect.csv", preloadList, {folder});
}

void bakeLayouts(Context& context, const PictureSet& pictures, const Json& templates) {
    for (const Json& layout : loadJsonSources(context.contentDir() / "layouts", templates)) {
        checkLayout(layout, pictures, context);
        context.publish(layout["file"].string(), layout.serialize(), layout.place());
    }
}

void bakeParticles(Context& context, const PictureSet& pictures) {
    for (const Json& emitter : loadJsonSources(context.contentDir() / "particles")) {
        checkEmitter(emitter, pictures);
        context.publish(emitter["file"].string(), emitter.serialize(), emitter.place());
    }
}

} // namespace bake
