#pragma once

#include "engine/animation/Keys.h"
#include "engine/scene/Visual.h"

// Throws sprites about, starting afresh whenever it is shown. The particles live in the node's own space, and all
// lengths are pixels of art, in the world as on a canvas.
class ParticleSystem : public WorldVisual {
    COMPONENT(ParticleSystem)

public:
    // Where particles are born, within `area`. Those of a Circle or a Ring fly outwards.
    NESTED_ENUM(Shape, uint8_t, Box, Circle, Ring);

    // Until the last particle of this system and of those below it has died. Hiding rewinds it and does not end it.
    bool IsPlaying() const;
    bool IsLooping() const { return _loop; }

    // Both act on the systems below, too. After Stop, the particles that are out live on.
    void Play();
    void Stop();

    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(const DrawContext& context) override;

protected:
    void OnEnable() override { Advance(0); }
    void OnDisable() override { Rewind(); }

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float width;
        float lifetime;
        float age = 0;
    };

    void OnUpdate() override;
    void Rewind();
    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn();

    std::vector<const Sprite*> _sprites;
    std::vector<Color> _colors;
    int _burst = 0;
    float _rate = 0;
    float _duration = 1;
    float _delay = 0;
    bool _loop = false;
    Shape _shape = Shape::Box;
    Vec2 _area;
    float _direction = 90;
    float _spread = 360;
    float _gravity = 0;
    float _drag = 0;
    bool _alignToMotion = false;

    // Ranges: each particle draws a value between x and y.
    Vec2 _lifetime{1, 1};
    Vec2 _speed;
    Vec2 _width;  // 0 is the sprite's own.
    Vec2 _angle;
    Vec2 _spin;

    // Over a life from 0 to 1.
    Keys<Vec2> _scaleOverLife;
    Keys<float> _alphaOverLife;
    Keys<Color> _colorOverLife;

    std::vector<Particle> _particles;
    float _time = 0;
    int _burstsDone = 0;
    float _owed = 0;      // The fraction of a particle that the rate has built up.
    float _fanPlace = 0;  // Where in the spread the last particle went, from 0 to 1.
    bool _isEmitting = true;
};
