/*
 * Subscribes to the console lines of Util and shows each as a coloured, timestamped text cloned
 * from a template. A single instance is current at a time, and the static log calls go through it.
 * Switching the panel off only hides it: entries are still added.
 */
#include "tools/UI_Debug.h"

#include "app/Util.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollArea.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

namespace {

constexpr const char* ENTRY =
    "<color={0}>[{1:HH:mm:ss}]  {2}</color>\n--------------------------------------------------------\n";

}  // namespace

REGISTER_COMPONENT(UI_Debug, Component, VERSION, _panel, _logText, _scrollArea, _onOffButton, _clearButton)

void UI_Debug::OnCreate() {
    // A newer console replaces the older one, which is unsubscribed first so that it takes no more
    // lines. Its entries are not carried over.
    if (_inst) {
        Util::ConsoleLine.Unsubscribe(_inst);
        _inst->GetNode()->Destroy();
    }
    _inst = this;
    GetNode()->KeepAcrossScenes();
    Util::ConsoleLine.Subscribe(this, [](::Log::Level level, const std::string& line) {
        (level == ::Log::Level::Info ? Log : level == ::Log::Level::Warning ? LogWarning : LogError)(line);
    });
    _onOffButton->Clicked.Subscribe(this, [this] { OnClick_OnOff(); });
    _clearButton->Clicked.Subscribe(this, [this] { OnClick_Clear(); });
    Refresh();
    OnClick_Clear();
    AddLog("=== VERSION : " + VERSION, "cyan");
}

void UI_Debug::Add(const FormatArg& message, std::string_view color) {
    if (_inst) _inst->AddLog(Format("{0}", message), color);
}

void UI_Debug::AddLog(std::string_view message, std::string_view color) {
    std::string entry = Format(ENTRY, color, Platform::Get().GetClock().LocalNow(), message);
    entry.pop_back();  // The next entry starts a new line by itself.
    _entries.emplace_back(Clone(_logText, _logText->GetNode()->Parent()))->SetText(std::move(entry));
    // A hidden console is not scrolled, and neither is one being dragged, so that new lines do not
    // pull the view away from the reader.
    if (_isOn && !_scrollArea->IsDragging()) _scrollArea->SetNormalizedPosition(0);
}

std::string UI_Debug::LogText() const {
    // The template's own text comes first, then the entries from oldest to newest, each ended by a
    // line break.
    std::string text = _logText->GetText() + "\n";
    for (const Text* entry : _entries) text += entry->GetText() + "\n";
    return text;
}

void UI_Debug::OnClick_OnOff() {
    _isOn = !_isOn;
    Refresh();
}

void UI_Debug::OnClick_Clear() {
    // The template is not among the entries, so clearing leaves it in place for later clones.
    for (Text* entry : std::exchange(_entries, {})) entry->GetNode()->Destroy();
}

void UI_Debug::Refresh() {
    _panel->SetActive(_isOn);
}
