#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

class Button;
class ScrollArea;
class Text;

// The on-screen log console. It outlives scenes, and keeps every line of Util::Log until it is cleared. Each entry is a
// text of its own, so that a new one does not lay out all the others again.
class UI_Debug : public Component {
    COMPONENT(UI_Debug)

public:
    static UI_Debug* Inst() { return _inst; }

    // Nothing happens without a console.
    static void Log(const FormatArg& message) { Add(message, "white"); }
    static void LogWarning(const FormatArg& message) { Add(message, "yellow"); }
    static void LogError(const FormatArg& message) { Add(message, "red"); }

    void AddLog(std::string_view message, std::string_view color);

    // All that it holds, with its colour tags.
    std::string LogText() const;

private:
    static void Add(const FormatArg& message, std::string_view color);

    void OnCreate() override;
    void OnClick_OnOff();
    void OnClick_Clear();
    void Refresh();

    static inline Handle<UI_Debug> _inst;

    std::string VERSION = "0.0.1.0";
    Handle<Node> _panel;
    Handle<Text> _logText;  // The blank first line, and the template of the entries.
    Handle<ScrollArea> _scrollArea;
    Handle<Button> _onOffButton;
    Handle<Button> _clearButton;
    std::vector<Handle<Text>> _entries;
    bool _isOn = true;
};
