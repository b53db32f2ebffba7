#include "bake/Bake.h"

#include "bake/FolderLock.h"
#include "bake/audio/AudioStage.h"
#include "bake/fonts/FontStage.h"
#include "bake/levels/LevelStage.h"
#include "bake/map/MapStage.h"
#include "bake/pictures/PictureStage.h"
#include "bake/scenes/SceneStages.h"

namespace bake {
namespace {

void copyTables(Context& context) {
    for (const fs::path& path : context.sources("tables")) {
        context.publish(path.lexically_relative(context.contentDir() / "tables"), readFile(path), {path});
    }
}

} // namespace

void bakeAll(const Folders& folders, std::ostream& progress) {
    // The builds of all presets share one cache, and a bake removes from it what it has not used.
    const FolderLock lock(folders.cache);
    Context context(folders, progress);
    PictureSet pictures(context.contentDir());

    // Stages that add pictures come first, then the quick ones, so that a fault shows before the slow work starts.
    bakeFonts(context, pictures);
    const Json mapTemplates = bakeMap(context, pictures);

    bakeArmatures(context, pictures);
    bakeLayouts(context, pictures, mapTemplates);
    bakeParticles(context, pictures);
    bakeLevels(context);
    copyTables(context);

    bakePictures(context, pictures);
    bakeAudio(context);

    context.removeStale();
    context.listContent();
}

} // namespace bake
