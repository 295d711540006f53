#pragma once

struct SDL_Renderer;
struct SDL_Texture;

// The least that a picture like the game's can cost on this machine: bare SDL drawing one backdrop and 150 blended
// sprites. The renderer owns its textures.
class Floor {
public:
    static constexpr int WIDTH = 750;
    static constexpr int HEIGHT = 1334;

    explicit Floor(SDL_Renderer* renderer);

    void Draw();

    // Shows a frame and waits until the driver has really drawn it.
    static void Finish(SDL_Renderer* renderer);

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _backdrop;
    SDL_Texture* _sprite;
    int _frame = 0;
};
