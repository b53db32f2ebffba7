/*
 * Emits, moves and draws particles according to settings read from a file. Emitters reads each
 * file once and shares the result, while a ParticleSystem holds its own particles, hues and clock.
 * An update emits first, then moves all particles and drops the expired ones, so drawing meets
 * only particles with life left. Random values come from one generator shared by all systems, so
 * the order in which systems emit affects what each gets.
 */
#include "engine/animation/Particles.h"

#include <algorithm>

#include "engine/scene/DrawList.h"
#include "engine/scene/Picture.h"
#include "engine/storage/Json.h"

namespace engine {

/// What a particle file holds. Each Vec2 marked as a range is the least and the most of a random value.
struct EmitterData {
    const Picture* picture = nullptr;
    Blend blend = Blend::Normal;
    // Particles per second.
    float rate = 0;
    int burst = 0;
    /// Negative for ever.
    float duration = 0;
    Vec2 lifeRange, speedRange, angleRange, spinRange, startSizeRange, endSizeRange;
    Size area;
    Vec2 gravity;
    // The share of its velocity that a particle loses per second.
    float drag = 0;
    // A share of the particle's life, not seconds.
    float fadeIn = 0;
    Color startColor, endColor;
    bool trails = false;
};

namespace {

// Counted for each system separately.
constexpr int kMostParticles = 1000;

EmitterData readEmitter(const Json& json) {
    EmitterData data;
    data.picture = Pictures::get().find(json["picture"].text());
    data.blend = json["additive"].flag(false) ? Blend::Additive : Blend::Normal;
    data.rate = std::max(json["rate"].number(), 0.0f);
    data.burst = json["burst"].integer();
    // Without a duration, a file with a rate emits for ever, and one without a rate gives its
    // burst and is finished.
    data.duration = json["duration"].number(data.rate > 0 ? -1 : 0);
    data.lifeRange = json["life"].pair({1, 1});
    data.speedRange = json["speed"].pair();
    data.angleRange = json["angle"].pair({0, 360});
    data.spinRange = json["spin"].pair();
    data.startSizeRange = json["startSize"].pair({16, 16});
    data.endSizeRange = json["endSize"].pair(data.startSizeRange);
    data.area = json["area"].size();
    data.gravity = json["gravity"].pair();
    data.drag = json["drag"].number();
    data.fadeIn = json["fadeIn"].number();
    data.startColor = json["startColor"].color();
    // By default particles keep their starting hue and fade out.
    data.endColor = json["endColor"].color(data.startColor.faded(0));
    data.trails = json["trail"].flag(false);
    return data;
}

Color withHue(Color color, Color hue) {
    return {hue.r, hue.g, hue.b, color.a};
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return make<ParticleSystem>(Emitters::get().find(file));
}

ParticleSystem::ParticleSystem(std::shared_ptr<const EmitterData> data)
    : m_data(std::move(data)), m_startColor(m_data->startColor), m_endColor(m_data->endColor) {
    scheduleUpdate();
}

void ParticleSystem::setStartColor(Color color) {
    m_startColor = withHue(m_startColor, color);
    if (!m_endColorSet) {
        m_endColor = withHue(m_endColor, color);
    }
}

void ParticleSystem::setEndColor(Color color) {
    m_endColor = withHue(m_endColor, color);
    m_endColorSet = true;
}

void ParticleSystem::emit(int count) {
    const EmitterData& data = *m_data;
    const auto within = [](Vec2 range) { return Emitters::get().random(range.x, range.y); };
    // What exceeds the limit is dropped, not put off. A full system or a negative burst makes the
    // count 0 or less, and the loop does not run.
    for (count = std::min(count, kMostParticles - particleCount()); count > 0; --count) {
        Particle particle;
        particle.position = data.area.at(Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})});
        const float heading = within(data.angleRange) * kRadiansPerDegree;
        // A heading of 0 points along y and one of 90 along x: there a speed of 100 gives (100,
        // 0).
        particle.velocity = Vec2{std::sin(heading), std::cos(heading)} * within(data.speedRange);
        particle.birthplace = data.trails ? screenPosition() : Vec2{};
        particle.life = within(data.lifeRange);
        particle.spin = within(data.spinRange);
        particle.rotation = particle.spin != 0 ? within({0, 360}) : 0;
        particle.startSize = within(data.startSizeRange);
        particle.endSize = within(data.endSizeRange);
        m_particles.push_back(particle);
    }
}

void ParticleSystem::update(float dt) {
    const EmitterData& data = *m_data;
    if (m_elapsed == 0) {
        emit(data.burst);
    }
    const bool emitting = data.duration < 0 || m_elapsed < data.duration;
    if (emitting) {
        // The fraction is carried over, or low rates would never emit: a rate of 50 at 60 updates
        // a second owes 0.83, then 1.67, which emits one and leaves 0.67.
        m_owed += data.rate * dt;
        emit(static_cast<int>(m_owed));
        m_owed -= std::floor(m_owed);
    }
    m_elapsed += dt;

    // The floor of 0 keeps a long step from reversing the motion: a drag of 3 over 0.5 seconds
    // would otherwise give -0.5.
    const float speedKept = std::max(1 - data.drag * dt, 0.0f);
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity = (particle.velocity + data.gravity * dt) * speedKept;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    // Whatever survives has an age below its life, which draw relies on when it divides by life.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_removeWhenFinished && !emitting && m_particles.empty()) {
        removeFromParent();
    }
}

void ParticleSystem::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    const EmitterData& data = *m_data;
    if (!data.picture) {
        return;
    }
    const Size size = data.picture->size;
    for (const Particle& particle : m_particles) {
        const float lived = particle.age / particle.life;
        // Sizes are widths, and the height follows: a size of 16 for a picture 64 wide gives a
        // scale of 0.25.
        const float scale = std::lerp(particle.startSize, particle.endSize, lived) / size.width;
        Transform transform =
            toScreen * Transform::place(particle.position, particle.rotation, {scale, scale}, size.centre());
        // Puts the birthplace in place of the emitter's present position, so a particle stays
        // behind when the emitter moves on: born at x 100 with the emitter now at 130, it shifts
        // by -30.
        if (data.trails) {
            transform.origin += particle.birthplace - toScreen.origin;
        }
        const Color color = modulate(mix(m_startColor, m_endColor, lived), tint);
        // A fadeIn of 0 never passes the comparison, so it is never divided by.
        list.addPicture(*data.picture, {{}, size},
                        {transform, lived < data.fadeIn ? color.faded(lived / data.fadeIn) : color, data.blend});
    }
}

std::shared_ptr<const EmitterData> Emitters::find(const std::string& file) {
    std::shared_ptr<const EmitterData>& emitter = m_emitters[file];
    if (!emitter) {
        const Json json = Json::load(file);
        // A file that fails to load is remembered as empty settings, which emit and draw nothing,
        // and is not tried again.
        emitter = std::make_shared<const EmitterData>(json ? readEmitter(json) : EmitterData{});
    }
    return emitter;
}

float Emitters::random(float least, float most) {
    // A linear congruential generator, of which only the upper 24 bits are good.
    m_randomState = m_randomState * 1664525U + 1013904223U;
    // A float holds 24 bits exactly, so the fraction stays below 1.
    return std::lerp(least, most, static_cast<float>(m_randomState >> 8) / (1 << 24));
}

} // namespace engine
