/*
 * Opens the SDL window and turns what SDL reports into InputEvents. PollEvents empties SDL's queue
 * through Translate, which hands window and finger events to methods of their own and drops what
 * has no counterpart. Positions and sizes come out in pixels, though SDL gives the mouse in points
 * and fingers as fractions of the window. Between calls the window remembers which finger holds
 * which slot and whether it is in the background, so the events must be translated in order.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/Pixels.h"
#include "engine/render/Sprite.h"

namespace {

using Type = InputEvent::Type;

// SDL sizes a window without its frame, so this much height is left free for the title bar.
constexpr float TITLE_BAR_HEIGHT = 48;
constexpr int MIN_SIDE = 200;

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

// The hints come before SDL_InitSubSystem because the choice of driver and the signal handlers are
// settled there.
void StartVideo(bool offscreen) {
    // The mouse and fingers each report for themselves, and the click that brings the window forward counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // While a button is held, the mouse is followed outside the window too, so a drag that ends
    // there still reports its release.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, instead of in the small fixed
    // buffer of SDL_TEXTEDITING.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // Nobody polls an offscreen window, so the signals that SDL would turn into events must stay fatal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Only the override priority beats an SDL_VIDEODRIVER set in the environment. SDL tries the
    // two drivers in turn.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Taken back at once, so that it does not decide the driver of a later window.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail(SDL_GetError());

    // With no display SDL quietly settles for none, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by hint or environment is accepted, even one that shows nothing, since it was
    // asked for.
    if (!offscreen && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run when the constructor throws, so the subsystem is given back
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("there is no display");
    }
}

// Scales the shape by the tighter side. For 9 by 16 on a usable 1920 by 1080, the width allows
// 213.3 and the height (1080 - 48) / 16 = 64.5, which gives 580.5 by 1032. If the bounds are
// unknown, the shape itself serves as the size.
Vec2 LargestOnDesktop(Vec2 shape) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return shape;
    return shape * std::min(desktop.w / shape.x, (desktop.h - TITLE_BAR_HEIGHT) / shape.y);
}

// Further buttons, such as those at the side of a mouse, have no counterpart, and their events are
// dropped.
std::optional<InputEvent::Button> ButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return InputEvent::Button::Left;
    if (button == SDL_BUTTON_RIGHT) return InputEvent::Button::Right;
    if (button == SDL_BUTTON_MIDDLE) return InputEvent::Button::Middle;
    return std::nullopt;
}

// The back key of Android and the Enter of the keypad take the names of the main keys, so that a
// listener needs to know only one name for each.
std::string NameOf(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "Escape";
    if (key == SDLK_KP_ENTER) return "Return";
    return SDL_GetKeyName(key);
}

}  // namespace

Window::Window(const WindowOptions& options) {
    StartVideo(options.offscreen);
    const Vec2 size = options.size ? *options.size : LargestOnDesktop(options.shape);
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto create = [&](Uint32 graphics) {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.x), static_cast<int>(size.y), flags | graphics);
    };
    // Unless asked for OpenGL now, SDL closes the window and opens another when the renderer arrives.
    _window = create(SDL_WINDOW_OPENGL);
    // Where no OpenGL window can be had, one without it is still tried before giving up.
    if (!_window) _window = create(0);
    if (!_window) {
        // Copied first, because SDL's error text lies in a buffer that later SDL calls may
        // overwrite.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail(reason);
    }
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(_window, MIN_SIDE, MIN_SIDE);
    // SDL turns text input on by itself where there is no screen keyboard. It stays off until a
    // field asks for it.
    StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(_window, &width, &height);
    return Vec2(width, height);
}

// On a high-density display, 800 points over 1600 pixels give 2. A width of 0 gives 1, which
// avoids dividing by zero.
float Window::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    return width > 0 ? Size().x / width : 1;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

// Cuts the sprite out of its sheet and gives it to the system. The icon stays as it was if the
// sheet cannot be loaded or the sprite reaches beyond its edge.
void Window::SetIcon(const Sprite& sprite) {
    const std::optional<Pixels> sheet = sprite.sheet ? Pixels::Load(sprite.sheet->FileAt(1)) : std::nullopt;
    const Vec2 end = sprite.position + sprite.size;
    if (!sheet || end.x > sheet->width || end.y > sheet->height) return;
    Pixels icon(static_cast<int>(sprite.size.x), static_cast<int>(sprite.size.y));
    const int left = static_cast<int>(sprite.position.x);
    const int top = static_cast<int>(sprite.position.y);
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) icon.data[y * icon.width + x] = sheet->At(left + x, top + y);
    }
    // The icon's format expects colours that are not multiplied by their alpha.
    icon.Unpremultiply();
    // The surface only borrows the pixels, so `icon` must outlive it. SDL_SetWindowIcon makes its
    // own copy, which is why both may go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

// Takes the field in pixels, but SDL wants points: at a scale of 2, an edge at 300 becomes 150.
// The area is set before input starts, so that an input method can open beside the field from the
// beginning.
void Window::StartTextInput(const Rect& field) {
    const float scale = PixelsPerPoint();
    const auto points = [&](float pixels) { return static_cast<int>(pixels / scale); };
    const SDL_Rect area{points(field.min.x), points(field.min.y), points(field.Width()), points(field.Height())};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::StopTextInput() {
    SDL_StopTextInput();
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (std::optional<InputEvent> translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
    // At a scale of 2, the point (100, 50) becomes the pixel (200, 100).
    const auto pixels = [&](int x, int y) { return Vec2(x, y) * PixelsPerPoint(); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<InputEvent::Button> button = ButtonOf(event.button.button);
            if (!button) return std::nullopt;
            return InputEvent{.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                              .button = *button,
                              .position = pixels(event.button.x, event.button.y)};
        }
        case SDL_MOUSEMOTION:
            return InputEvent{.type = Type::PointerMove, .position = pixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            // The precise amounts keep the fractions of smooth scrolling, which SDL's whole steps
            // would lose.
            return InputEvent{.type = Type::Wheel,
                              .position = pixels(event.wheel.mouseX, event.wheel.mouseY),
                              .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(event);
        case SDL_KEYDOWN:
            return InputEvent{.type = Type::KeyDown,
                              .key = NameOf(event.key.keysym.sym),
                              .repeat = event.key.repeat != 0,
                              .control = (event.key.keysym.mod & KMOD_CTRL) != 0};
        case SDL_TEXTINPUT:
            return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_TEXTEDITING:
            return InputEvent{.type = Type::Composition, .text = event.edit.text};
        case SDL_TEXTEDITING_EXT: {
            InputEvent composition{.type = Type::Composition, .text = event.editExt.text};
            // SDL allocates this text and leaves freeing it to the receiver, so it is released
            // only after the event has been built from it.
            SDL_free(event.editExt.text);
            return composition;
        }
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(event);
        case SDL_APP_WILLENTERBACKGROUND:
            return MoveToBackground(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return MoveToBackground(false);
        case SDL_QUIT:
            return InputEvent{.type = Type::Quit};
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> Window::TranslateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Asks for the size anew, because the numbers in the event are in points.
            return InputEvent{.type = Type::Resize, .size = Size()};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return InputEvent{.type = Type::FocusLost};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return InputEvent{.type = Type::FocusGained};
        case SDL_WINDOWEVENT_MINIMIZED:
            return MoveToBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return MoveToBackground(false);
        default:
            return std::nullopt;
    }
}

// Gives each finger a small, steady number. If A and B hold 0 and 1 and A lifts, the next finger
// gets 0 while B stays 1. Slots are emptied but never removed, since removal would renumber the
// fingers still down.
std::optional<InputEvent> Window::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;  // A touchpad.

    auto slot = std::ranges::find(_fingers, std::optional<int64_t>(finger.fingerId));
    if (slot == _fingers.end()) {
        // A finger whose touch was not seen to begin has no slot, so its moves and its release are
        // dropped.
        if (event.type != SDL_FINGERDOWN) return std::nullopt;
        // The first empty slot is used again, and a new one is added only when all are taken.
        slot = std::ranges::find(_fingers, std::optional<int64_t>());
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
        *slot = finger.fingerId;
    }
    // Only the content is cleared; the iterator stays valid for working out the number below.
    if (event.type == SDL_FINGERUP) slot->reset();
    return InputEvent{.type = event.type == SDL_FINGERDOWN ? Type::PointerDown
                              : event.type == SDL_FINGERUP ? Type::PointerUp
                                                           : Type::PointerMove,
                      .pointer = static_cast<int>(slot - _fingers.begin()),
                      .position = Vec2{finger.x, finger.y} * Size()};
}

// The system reports some changes twice, and "restored" also for a window that was merely maximised.
std::optional<InputEvent> Window::MoveToBackground(bool background) {
    if (background == _inBackground) return std::nullopt;
    _inBackground = background;
    return InputEvent{.type = background ? Type::Background : Type::Foreground};
}
