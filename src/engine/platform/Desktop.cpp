/*
 * Hands links, notifications and copied text to the desktop, or keeps them in memory in a headless
 * run. OpenLink and Notify go through Launch, which starts a helper program without waiting for it
 * and notes its process number; Update has to be called now and then to collect those that have
 * ended. Outside a headless run, true from either means that the helper started, not that it did
 * its work.
 */
#include "engine/platform/Desktop.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

bool IsWebOrMailLink(const std::string& url) {
    // Control characters, such as a line break, are refused anywhere in the link. The unsigned
    // type keeps UTF-8 bytes above 127 from counting as negative and so as control characters.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; })) return false;
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        if (strncasecmp(url.c_str(), scheme, std::strlen(scheme)) == 0) return true;
    }
    return false;
}

// The notifier reads a body as markup with backslash escapes.
std::string EscapeBody(std::string_view body) {
    std::string escaped;
    // Goes letter by letter, so the ampersand that an escape brings in is not escaped again.
    for (char letter : body) {
        switch (letter) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '\\':
                escaped += "\\\\";
                break;
            default:
                escaped += letter;
        }
    }
    return escaped;
}

}  // namespace

Desktop::Desktop(std::string appName, bool headless) : _appName(std::move(appName)), _headless(headless) {}

bool Desktop::UsesSystemClipboard() const {
    return !_headless && SDL_WasInit(SDL_INIT_VIDEO);
}

void Desktop::SetClipboard(const std::string& text) {
    _clipboard = text;
    if (UsesSystemClipboard() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Cannot copy: {}", SDL_GetError());
}

std::string Desktop::GetClipboard() const {
    if (!UsesSystemClipboard()) return _clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Desktop::OpenLink(const std::string& url) {
    if (!IsWebOrMailLink(url)) {
        Log::Warning("Not a web or mail link: \"{}\"", url);
        return false;
    }
    if (!_headless) return Launch({"xdg-open", url});
    _openedLinks.push_back(url);
    return true;
}

bool Desktop::Notify(const Notification& notification) {
    if (_headless) {
        _notifications.push_back(notification);
        return true;
    }
    // After "--" a title that begins with a dash is still read as text and not as an option.
    return Launch({"notify-send", "--app-name", _appName, "--icon", notification.icon.string(), "--",
                   notification.title, EscapeBody(notification.body)});
}

void Desktop::Update() {
    // waitpid gives 0 only while the child still runs; its number or an error both take it off the
    // list.
    std::erase_if(_children, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool Desktop::Launch(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    // The pointers reach into `arguments`, which must not change before the spawn, and the list
    // has to end in null.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ)) {
        Log::Warning("Cannot start {}: {}", arguments[0], std::strerror(error));
        return false;
    }
    _children.push_back(child);
    return true;
}
