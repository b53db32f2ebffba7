#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {

struct EmitterData;

/// Emits particles from its position as its file describes, from the moment it is in the running scene.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& file);
    explicit ParticleSystem(std::shared_ptr<const EmitterData> data);

    // These set the hue only: how particles fade stays as the file says, so an alpha of 0 hides nothing.
    // The end hue follows the start hue until it is set itself.
    void setStartColor(Color color);
    void setEndColor(Color color);
    /// Has the system remove itself once it has stopped emitting and its last particle is gone.
    void removeWhenFinished() { m_removeWhenFinished = true; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void update(float dt) override;

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// Where the emitter stood on the screen.
        Vec2 birthplace;
        float age = 0;
        float life = 0;
        float rotation = 0;
        float spin = 0;
        float startSize = 0;
        float endSize = 0;
    };

    void emit(int count);

    std::shared_ptr<const EmitterData> m_data;
    std::vector<Particle> m_particles;
    Color m_startColor;
    Color m_endColor;
    bool m_endColorSet = false;
    bool m_removeWhenFinished = false;
    float m_elapsed = 0;
    float m_owed = 0;
};

/// The emitter files read so far, and the generator that all particles draw from, apart from the game's own.
class Emitters : public Service<Emitters> {
public:
    std::shared_ptr<const EmitterData> find(const std::string& file);
    /// Uniform between the two.
    float random(float least, float most);

private:
    std::map<std::string, std::shared_ptr<const EmitterData>> m_emitters;
    std::uint32_t m_randomState = 1;
};

} // namespace engine
