#pragma once

#include "app/Settings.h"

// Whether the game runs in development mode. Every build is a device build unless its settings say otherwise, and there
// is no editor program to refresh or to stop.
class EditorUtil {
public:
    static bool IsEditor() { return Settings::Current.editor; }
    static void RefreshDataBase() {}
    static void SetEditorPlaying(bool /*isPlaying*/) {}
    static bool GetIsPlaying() { return true; }
};

class Debug {
public:
    static bool isDebugBuild() { return Settings::Current.debugBuild; }
};
