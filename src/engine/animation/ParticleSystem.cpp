/*
 * Simulates and draws short-lived sprites. Each frame Advance moves the living particles, lets
 * Emit spawn those now due, and then removes the expired ones. Emit turns bursts and rate into one
 * debt, `_owed`, and pays it in whole particles, so the fraction carries over to the next frame.
 * Rewind clears particles, clock and debt together and switches emission on again. Play, Stop and
 * IsPlaying also reach the systems found below the node.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/Scatter.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

float Within(Vec2 range) {
    return Scatter::Between(range.x, range.y);
}

template <class T>
T AnyOf(const std::vector<T>& values) {
    // An empty list gives a default value. For sprites that is null, and Draw skips such a
    // particle.
    if (values.empty()) return {};
    return values[std::min(static_cast<size_t>(Scatter::Between(0, values.size())), values.size() - 1)];
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem, WorldVisual, _sprites, _colors, _burst, _rate, _duration, _delay, _loop, _shape,
                   _area, _direction, _spread, _gravity, _drag, _alignToMotion, _lifetime, _speed, _width, _angle,
                   _spin, _scaleOverLife, _alphaOverLife, _colorOverLife)

bool ParticleSystem::IsPlaying() const {
    const auto isBusy = [](const ParticleSystem* system) { return system->_isEmitting || !system->_particles.empty(); };
    return isBusy(this) || std::ranges::any_of(GetNode()->GetComponentsInChildren<ParticleSystem>(), isBusy);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>()) system->Rewind();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::Draw(const DrawContext& context) {
    const Affine toScreen = context.toScreen * Affine::Of({}, 0, Vec2::All(UnitsPerPixel()));
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        Color color = particle.color;
        if (!_colorOverLife.IsEmpty()) color = color * _colorOverLife.At(life);
        if (!_alphaOverLife.IsEmpty()) color.a *= _alphaOverLife.At(life);

        // A width of 32 on a sprite 64 wide gives a scale of 0.5, for both axes alike.
        Vec2 scale = Vec2::All(particle.width > 0 ? particle.width / particle.sprite->size.x : 1);
        if (!_scaleOverLife.IsEmpty()) scale = scale * _scaleOverLife.At(life, Ease::OutQuad);
        float angle = particle.angle;
        // The angle is zero for a particle that flies straight up and -90 for one that flies to
        // the right, so the art should point upwards.
        if (_alignToMotion) angle += std::atan2(-particle.velocity.x, particle.velocity.y) / Radians(1);
        context.list.AddSprite(*particle.sprite, toScreen * Affine::Of(particle.position, angle, scale),
                               Rect::Around({}, particle.sprite->size), context.Faded(color));
    }
}

void ParticleSystem::OnUpdate() {
    Advance(Time::Delta());
}

void ParticleSystem::Rewind() {
    _particles.clear();
    _time = 0;
    _burstsDone = 0;
    _owed = 0;
    _isEmitting = true;
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay makes the drag of two half steps equal that of one whole step, whatever
    // the frame rate.
    const float kept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2{0, _gravity * seconds}) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // New particles come after the movement loop and so start at age 0. The removal below also
    // drops those with no lifetime before Draw can divide by it.
    if (_isEmitting) Emit(seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    const float before = std::max(_time - _delay, 0.f);
    _time += seconds;
    const float now = _time - _delay;
    if (now < 0) return;

    // A loop with a duration of 2 owes its third burst from second 4 on: 4.5 / 2 gives 2, plus 1.
    // Counting the bursts done means that a long frame misses none.
    const int burstsDue = _loop && _duration > 0 ? static_cast<int>(now / _duration) + 1 : 1;
    for (; _burstsDone < burstsDue; ++_burstsDone) _owed += _burst;
    // Only time after the delay counts, and without a loop only time up to the duration. With a
    // rate of 10, a step from 0.9 to 1.2 in a duration of 1 adds 1 particle, not 3.
    _owed += _rate * ((_loop ? now : std::min(now, _duration)) - before);
    for (; _owed >= 1; --_owed) Spawn();
    _isEmitting = _loop || (_rate > 0 && now < _duration);
}

void ParticleSystem::Spawn() {
    // Golden steps fill the fan evenly, where plain chance would leave a small burst lopsided.
    if (_particles.empty()) _fanPlace = Scatter::Between(0, 1);
    _fanPlace = std::fmod(_fanPlace + std::numbers::phi_v<float> + Scatter::Between(-0.02f, 0.02f), 1.f);
    const Vec2 heading = Scatter::Heading(_direction + _spread * (_fanPlace - 0.5f));
    Vec2 place = heading;
    if (_shape == Shape::Box) place = {Scatter::Between(-1, 1), Scatter::Between(-1, 1)};
    // The root spreads the places evenly by area; a plain draw would crowd the centre. A Ring
    // keeps the unit heading and so stays on the rim.
    if (_shape == Shape::Circle) place *= std::sqrt(Scatter::Between(0, 1));
    // The place runs from -1 to 1, so half the area makes `_area` the full width and height.
    _particles.push_back({.sprite = AnyOf(_sprites),
                          .color = AnyOf(_colors),
                          .position = place * _area / 2,
                          .velocity = heading * Within(_speed),
                          .angle = Within(_angle),
                          .spin = Within(_spin),
                          .width = Within(_width),
                          .lifetime = Within(_lifetime)});
}
