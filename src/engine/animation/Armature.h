#pragma once

#include <map>
#include <set>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {

struct ArmatureData;

enum class MovementEvent { Start, Complete, LoopComplete };

/// A figure or an effect made of pictures on a hierarchy of bones, which plays named movements.
class Armature : public Node {
public:
    using MovementHandler = std::function<void(Armature&, MovementEvent, const std::string& movement)>;

    /// Its file must have been loaded into Armatures. An unknown name is logged and gives an empty armature.
    static Armature* create(const std::string& name);
    explicit Armature(std::shared_ptr<const ArmatureData> data);

    /// Reports Start before it returns, so a handler attached afterwards first hears Complete or LoopComplete.
    /// An unknown movement is logged and completes in the next step, so that nothing waits for ever.
    void play(const std::string& movement);
    void play(int index);
    /// Holds the present pose and reports nothing more.
    void stop();
    bool isPlaying() const { return m_playing; }
    /// The name of the movement last played.
    const std::string& movement() const { return m_movementName; }
    /// A handler may replace itself, play another movement or remove the armature.
    void setMovementHandler(MovementHandler handler) { m_handler = std::move(handler); }
    /// Shows one of a bone's pictures (-1 for none), whatever the movements say.
    void setBoneDisplay(const std::string& bone, int index);

    const ArmatureData& data() const { return *m_data; }
    void update(float dt) override;

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    void begin(int index, std::string name);
    void report(MovementEvent event);

    std::shared_ptr<const ArmatureData> m_data;
    int m_movementIndex = -1;
    std::string m_movementName;
    double m_time = 0;
    bool m_playing = false;
    MovementHandler m_handler;
    /// Picture index by bone index.
    std::map<int, int> m_boneDisplays;
};

/// The armatures that have been loaded, by name.
class Armatures : public Service<Armatures> {
public:
    /// Loading a file again costs next to nothing.
    void load(const std::string& file);
    /// Also adds the sheet that holds its pictures.
    void load(const std::string& texture, const std::string& sheet, const std::string& file);
    /// Reads the file and the frames of the sheet, but leaves the pixels to the screens that draw them. `done` runs on
    /// the main thread in a later step, in turn with the loads of textures, also on failure.
    void loadAsync(const std::string& texture, const std::string& sheet, const std::string& file,
                   std::function<void()> done);

    /// Null when no loaded file holds it.
    std::shared_ptr<const ArmatureData> find(const std::string& name) const;

private:
    std::set<std::string> m_files;
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_armatures;
};

} // namespace engine
