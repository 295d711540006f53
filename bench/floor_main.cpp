// Draws the floor once and ends. The benchmark times this program and reads its peak memory.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "bench/Floor.h"

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, Floor::WIDTH, Floor::HEIGHT, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) window = SDL_CreateWindow("", 0, 0, Floor::WIDTH, Floor::HEIGHT, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    Floor(renderer).Draw();
    std::_Exit(0);
}
