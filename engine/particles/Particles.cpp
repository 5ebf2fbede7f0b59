/*
 * Works out every visible particle afresh at each painting, from the system's age, the seed and
 * the particle's number. The frame callback only advances the age and checks for the end;
 * paintSelf picks the numbers that may be alive and paintParticle computes and draws each. This
 * holds together only while a particle makes its rolls in the same order every time, as a changed
 * order would make it jump between frames.
 */
#include "engine/particles/Particles.h"

#include "engine/Engine.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// The random numbers of one particle, which are the same each time it is asked for.
class Dice {
public:
    // The seed fills the upper half and the number the lower, so a negative particle number does
    // not spill into the seed.
    Dice(uint32_t seed, int particle) : state(uint64_t{seed} << 32 | uint32_t(particle)) {}

    /// From 0 to below 1.
    float roll() {
        uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        // Keeps 24 bits, which a float holds exactly; more could round up to 1 and push the choice
        // of a colour past the end of its list.
        return (bits >> 40) / float(1 << 24);
    }
    float roll(Emitter::Range range) { return std::lerp(range.least, range.most, roll()); }

private:
    uint64_t state;
};

float fading(const Emitter& emitter, float lived) {
    // With no fade the condition is false, so nothing is divided by zero. With a fadeIn of 0.2, a
    // particle that has lived 0.1 of its life is at half its opacity.
    const float in = lived < emitter.fadeIn ? lived / emitter.fadeIn : 1;
    const float out = 1 - lived < emitter.fadeOut ? (1 - lived) / emitter.fadeOut : 1;
    return emitter.opacity * std::min(in, out);
}

void paintParticle(Canvas& canvas, const Transform& toScreen, const Emitter& emitter, uint32_t seed, int number,
                   float age) {
    Dice dice(seed, number);
    const float life = dice.roll(emitter.life);
    if (age < 0 || age >= life || emitter.picture->size.x == 0)
        return;

    const Vec2 birthplace = emitter.origin + emitter.spread * Vec2{dice.roll() - 0.5f, dice.roll() - 0.5f};
    // A ring spaces its particles evenly: 4 of them over 0 to 360 degrees aim at 45, 135, 225 and
    // 315.
    const float fanShare = emitter.ring && emitter.count > 0 ? (number + 0.5f) / emitter.count : dice.roll();
    const Vec2 aim = direction(std::lerp(emitter.angle.least, emitter.angle.most, fanShare));
    const Vec2 launch = aim * dice.roll(emitter.speed);
    const float launchLeft = std::exp(-emitter.drag * age);
    // The distance covered per unit of launch speed while drag eats it away, tending to 1 / drag.
    // With a drag of 2 it is about 0.43 after one second. Without drag the formula would be 0 / 0,
    // so the age itself serves.
    const float coasted = emitter.drag > 0 ? (1 - launchLeft) / emitter.drag : age;
    const Vec2 position = birthplace + launch * coasted + emitter.gravity * (age * age / 2);

    float rotation = dice.roll(emitter.rotation);
    rotation += dice.roll(emitter.spin) * age;
    if (const Vec2 heading = launch * launchLeft + emitter.gravity * age; emitter.aligned)
        rotation -= std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float>;

    const float width = dice.roll(emitter.size) * std::lerp(1.f, emitter.endScale, age / life);
    // Keeps the picture's proportions: 64 by 32 at a width of 16 becomes 16 by 8.
    const Vec2 size = emitter.picture->size * (width / emitter.picture->size.x);
    canvas.add({.texture = emitter.picture.get(),
                .transform = toScreen * Transform::placing(position, size, rotation, unitSquare.centre()),
                .tint = emitter.colors.empty() ? Color{} : emitter.colors[dice.roll() * emitter.colors.size()],
                .opacity = fading(emitter, age / life)});
}

bool isSpent(const Emitter& emitter, Seconds age) {
    return emitter.rate <= 0 && age.count() >= emitter.delay + emitter.duration + emitter.life.most;
}

} // namespace

Particles::Particles(const std::string& file) : emitters(Emitter::load(file)), seed(randomNumber()) {
    scheduleEveryFrame("age", [this] {
        age += frameInterval;
        // A broken description stays, empty: it may stand for a stream that its scene still refers to.
        if (!emitters.empty() && std::ranges::all_of(emitters, [&](const Emitter& it) { return isSpent(it, age); }))
            removeFromParent();
    });
}

void Particles::setTexture(const std::shared_ptr<Texture>& picture) {
    for (Emitter& emitter : emitters)
        emitter.picture = picture;
}

void Particles::paintSelf(Canvas& canvas, const Transform& toScreen) const {
    const double now = age.count();
    uint32_t emitterSeed = seed;
    for (const Emitter& emitter : emitters) {
        // Gives each emitter its own rolls, the same ones in every frame.
        ++emitterSeed;
        if (emitter.rate > 0) {
            // Particle n is born at n / rate. At a rate of 10, a longest life of 2 and an age of
            // 1, the numbers run from -10 to 10; the negative ones were born before the system,
            // which is why a stream starts in full flow. Any already dead are skipped by
            // paintParticle.
            for (int number = (now - emitter.life.most) * emitter.rate; number <= now * emitter.rate; ++number)
                paintParticle(canvas, toScreen, emitter, emitterSeed, number, now - number / double(emitter.rate));
        } else {
            // Births are spread over the duration: 4 particles, a delay of 1 and a duration of 2
            // give 1, 1.5, 2 and 2.5. Those yet to be born have a negative age and are skipped.
            for (int number = 0; number < emitter.count; ++number)
                paintParticle(canvas, toScreen, emitter, emitterSeed, number,
                              now - emitter.delay - emitter.duration * number / emitter.count);
        }
    }
}

} // namespace engine
