/*
 * Keeps the values in a map in memory and writes the whole map as JSON. Setters alter the map and
 * raise _changed; SaveChanges or Flush then hands a copy to a task on another thread. At most one
 * write runs at a time: FinishWrite collects its result before StartWrite begins another, and a
 * failure raises _changed again. SaveChanges only looks whether the task is ready, while Flush
 * waits for it.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <chrono>
#include <future>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Holds back only SaveChanges; Flush tries again at once.
constexpr auto RETRY_DELAY = 500ms;

// Counts up to the first free name, so earlier damaged copies survive: with "prefs.json.damaged-1"
// present, the file becomes "prefs.json.damaged-2". A failed rename is only logged.
void SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    } while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    Log::Warning("{} cannot be read; setting it aside as {}: {}", file.string(), aside.filename().string(),
                 error ? error.message() : "done");
}

}  // namespace

struct Preferences::Writer {
    // Valid from StartWrite until FinishWrite takes the result.
    std::future<Outcome> running;
    std::chrono::steady_clock::time_point notBefore;
    std::string lastError;
};

Preferences::Preferences(fs::path file, std::function<bool(Files::ReplaceStep)> failStep)
    : _file(std::move(file)),
      _replaceOptions{_file.string() + ".last-good", std::move(failStep)},
      _writer(std::make_unique<Writer>()) {
    Files::DeleteSideFiles(_file);
    // The second Load runs only if the first fails, be the file absent or damaged. If both fail,
    // the map stays empty.
    if (!Load(_file) && Load(_replaceOptions.keepOldAs)) {
        Log::Warning("Going on from {}", _replaceOptions.keepOldAs.string());
        // Makes the next save write the main file anew, even if the player changes nothing.
        _changed = true;
    }
}

Preferences::~Preferences() {
    Flush();
}

// Null for an absent key and for a value of another type alike. The pointer leads into the map, so
// it must not be kept across a change to that key.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    // Large integers are rounded: 16777217 reads as 16777216.
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no way to write these, and the file would not load again.
    if (!std::isfinite(value)) return Log::Error("The preference {} cannot be {}", key, value);
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Value value) {
    // Writing the same value again causes no save. The variant compares types too, so the integer
    // 1 in place of the float 1 is a change.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changed = true;
}

void Preferences::DeleteAll() {
    if (!_values.empty()) _changed = true;
    _values.clear();
}

void Preferences::SaveChanges() {
    // Asks without waiting. While a write goes on, _changed stays as it is for a later frame.
    if (_writer->running.valid() && _writer->running.wait_for(0s) != std::future_status::ready) return;
    FinishWrite();
    if (_changed && std::chrono::steady_clock::now() >= _writer->notBefore) StartWrite();
}

// The first FinishWrite matters: an older write must be collected before its future is replaced,
// and its failure raises _changed, so that the values are written again. There is a single new
// attempt, whose failure gives false.
bool Preferences::Flush() {
    FinishWrite();
    if (_changed) StartWrite();
    FinishWrite();
    return !_changed;
}

void Preferences::StartWrite() {
    // Cleared before the write, not after, so that a change made while it runs is saved by the
    // next one.
    _changed = false;
    // The task reads the copy of the values, but _file and _replaceOptions through `this`. These
    // must stay unchanged meanwhile, and the destructor's Flush waits before they go.
    _writer->running = std::async(std::launch::async, [this, snapshot = _values] {
        return Files::Replace(_file, Serialize(snapshot), _replaceOptions);
    });
}

void Preferences::FinishWrite() {
    // After get() the future is no longer valid, so a second call returns here.
    if (!_writer->running.valid()) return;
    const Outcome written = _writer->running.get();
    if (!written) {
        // A full disk fails for a long time, and once is enough to say so.
        if (written.error != _writer->lastError) Log::Warning("The game is not saved yet. {}", written.error);
        _changed = true;
        _writer->notBefore = std::chrono::steady_clock::now() + RETRY_DELAY;
    }
    _writer->lastError = written.error;
}

// A file that exists but cannot be read counts as empty text, which does not parse, so it is set
// aside too. The map is replaced only once the whole file has parsed.
bool Preferences::Load(const fs::path& file) {
    if (std::error_code ignored; !fs::exists(file, ignored)) return false;
    auto values = Parse(Files::Read(file).value_or(""));
    if (!values) {
        SetAside(file);
        return false;
    }
    _values = std::move(*values);
    return true;
}

// All or nothing: one value of an unfit kind, such as true, null, a list or 3000000000, rejects
// the file, rather than losing a single key unnoticed.
std::optional<Preferences::Values> Preferences::Parse(const std::string& text) {
    // With exceptions off, bad text gives a discarded value, which is not an object.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : document.items()) {
        const double number = value.is_number() ? value.get<double>() : 0;
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && number >= INT32_MIN && number <= INT32_MAX) {
            values[key] = static_cast<int>(number);
        } else if (value.is_number_float() && std::abs(number) <= FLT_MAX) {
            values[key] = static_cast<float>(number);
        } else {
            return std::nullopt;
        }
    }
    return values;
}

// Types survive the round trip: the float 2 is written as 2.0, which Parse takes for a float, and
// the integer 2 as 2.
std::string Preferences::Serialize(const Values& values) {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { document[key] = held; }, value);
    // Bytes that are not valid UTF-8 are written as U+FFFD; the default handler would throw
    // instead.
    return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}
