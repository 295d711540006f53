#pragma once

#include "engine/platform/Files.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

// Integers, floats and texts by key, kept in one JSON file; the player's whole save is among them. Changes are saved by
// themselves at the end of their frame, all together or not at all, on another thread. The file before is kept as
// "<file>.last-good". A file that cannot be read is set aside as "<file>.damaged-N" and the last good one used.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file, std::function<bool(Files::ReplaceStep)> failStep = {});
    // Flushes.
    ~Preferences();

    bool HasKey(std::string_view key) const;
    // `fallback` answers for a key that is absent or of another type. An integer also reads as a float.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Between frames: starts a write if there are changes, and never waits. A failed write is logged and tried again.
    void SaveChanges();

    // Waits until everything is on disk and tells whether it is. For going to the background and for quitting: in the
    // middle of a frame it would stall, and could save the spending half of a purchase without the granting half.
    bool Flush();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    struct Writer;

    static std::optional<Values> Parse(const std::string& text);
    static std::string Serialize(const Values& values);

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Load(const std::filesystem::path& file);
    void StartWrite();
    void FinishWrite();

    std::filesystem::path _file;
    Files::ReplaceOptions _replaceOptions;
    Values _values;
    bool _changed = false;
    std::unique_ptr<Writer> _writer;
};
