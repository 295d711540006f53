/*
 * Draws a fixed scene with bare SDL, all from two noise textures made once in the constructor.
 * Draw moves the sprites a little each time and ends with Finish, which FrameMeter also calls for
 * the game's frames, so that both pay for the same wait.
 */
#include "bench/Floor.h"

#include <SDL.h>

#include <vector>

namespace {

constexpr int SPRITES = 150;
constexpr int SPRITE_SIDE = 110;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Uint32 alpha) {
    std::vector<Uint32> pixels(width * height);
    // The multiplication scatters the colors, and the mask keeps them out of the alpha byte.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = alpha << 24 | (i * 2654435761u & 0xFFFFFF);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

Floor::Floor(SDL_Renderer* renderer)
    : _renderer(renderer),
      _backdrop(MakeTexture(renderer, WIDTH, HEIGHT, 255)),
      _sprite(MakeTexture(renderer, SPRITE_SIDE, SPRITE_SIDE, 200)) {}

void Floor::Draw() {
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _backdrop, nullptr, nullptr);
    for (int i = 0; i < SPRITES; ++i) {
        // Sprite 10 of frame 0 stands at x = 970 % 640 = 330 and y = 2110 % 1224 = 886. The
        // remainders keep a sprite wholly inside the picture.
        const SDL_Rect place{(i * 97 + _frame) % (WIDTH - SPRITE_SIDE), i * 211 % (HEIGHT - SPRITE_SIDE), SPRITE_SIDE,
                             SPRITE_SIDE};
        SDL_RenderCopy(_renderer, _sprite, nullptr, &place);
    }
    ++_frame;
    Finish(_renderer);
}

void Floor::Finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes the driver finish the drawing. It has to come before the present,
    // after which the back buffer is undefined.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}
