#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/ResourceManager.h"
#include "data/Enums.h"
#include "engine/animation/Ease.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/TimeSpan.h"
#include "engine/platform/NetworkRequest.h"
#include "engine/platform/SystemLanguage.h"

class Animator;
class Button;
class Graphic;
class Image;
class SpriteRenderer;
class Text;
class UIButton;
class UIReddot;
class UISwitch;
class UIText;
struct Table_String_Data;

// The small operations that all of the game shares. The bodies are in util/, by subject.
class Util {
public:
    NESTED_ENUM(E_TimeUnit, int32_t, DAY, HOUR, MIN, SEC);
    using GetTimeUnitStrFormatDelegate = std::string (*)(E_TimeUnit);

    Util() = delete;

    // A row of the string table. A missing row gives a text that says so, and an empty cell an empty text.
    static std::string GetDes(int index);
    static std::string GetDes(int index, E_Language language);
    static std::string GetDes(int index, const Table_String_Data* data, E_Language language);
    static E_Language ConvertToELanguage(SystemLanguage language);

    // "01:02:05", from the listed units; the plain seconds without any.
    static std::string GetTimeString(int seconds, const std::vector<E_TimeUnit>& units);
    static std::string GetTimeString(double seconds, const std::vector<E_TimeUnit>& units);

    // "1d 1h": the units that are not zero, at most `maxUnitCount` if that is above 0. It may end in a blank.
    static std::string GetTimeStringLocalized(int seconds, E_TimeUnit startUnit = E_TimeUnit::DAY,
                                              int maxUnitCount = -1);
    static std::string GetTimeStringLocalized_Small(int seconds, E_TimeUnit startUnit = E_TimeUnit::DAY,
                                                    int maxUnitCount = -1);
    static std::string CreateTimeStringLocalized(int seconds, GetTimeUnitStrFormatDelegate unitFormat,
                                                 E_TimeUnit startUnit, int maxUnitCount);
    static std::string GetUnitStrFormat_Localized(E_TimeUnit unit);
    static std::string GetUnitStrFormat_Small(E_TimeUnit unit);
    static int GetTimeUnitAmount(int seconds, E_TimeUnit unit);
    static std::string GetSeasonTimeString(int seconds);

    // Both are month * 100 + day.
    static std::string ConvertToDate(int dateStartValue, int dateValue);

    // 0.25 is "25%".
    static std::string GetNormalizedString(float value);

    // An index, with a chance in proportion to its weight; -1 when there is no weight at all.
    static int GetRandomResult(const std::vector<int>& weights);

    // Setters that do nothing without a target.
    static void SetActive(Node* object, bool active);
    static void SetActive(Component* component, bool active);
    static void SetActiveOnOff(Node* object);
    static void SetTextString(UIText* text, std::string value);
    static void SetTextString(Text* text, std::string value);
    static void SetTextIndex(UIText* text, int index);  // A later change of language does not reach it.
    static void SetTextIndex(Text* text, int index);
    static void SetSprite(Image* image, const Sprite* sprite);  // No sprite clears an image...
    static void SetSprite(Image* image, ResourceManager::E_Atlas atlas, std::string_view name);
    static void SetSprite(Image* image, E_Item item);
    static void SetSprite(SpriteRenderer* renderer, const Sprite* sprite);  // ...but leaves a renderer as it is.
    static void SetSprite(SpriteRenderer* renderer, ResourceManager::E_Atlas atlas, std::string_view name);
    static void SetColor(Graphic* graphic, Color color);
    static void SetColor(SpriteRenderer* renderer, Color color);
    static void SetBtnListener(UIButton* button, Action action);
    static void SetBtnListener(Button* button, Action action);
    static void SetBtnReddot(UIButton* button, E_ReddotType type, int index = -1);
    static void SetReddot(UIReddot* reddot, E_ReddotType type, int index = -1);
    static void SetSwitchOn(UISwitch* uiSwitch, bool isOn);
    static void SetSwitchAction(UISwitch* uiSwitch, std::function<void(bool)> action);
    static void FillImage(Image* image, float amount);
    static void SetAnimTrigger(Animator* animator, std::string_view trigger);

    // Whoever awaits a routine that is stopped ends with it.
    static Task<> StartCoroutine(Component* host, Routine routine);
    static void StopCoroutine(Component* host, const Task<>& handle);
    static Task<> StartCoroutineAsync(Component* host, Routine routine);

    // One GET, which fails if it stalls or once it has taken `limit`. Without `isApplyCache` the address gets a query
    // that defeats caches. The answer is valid only during the callback; the routine gives null for a failure.
    static Routine IWebRequest(std::string url, std::function<void(const NetworkRequest*)> onComplete,
                               std::function<void(float)> onProgress = nullptr, bool isApplyCache = false,
                               std::optional<TimeSpan> limit = std::nullopt);
    static Task<> WebRequestAsync(std::string url, std::function<void(const NetworkRequest&, NetworkError)> onComplete,
                                  std::function<void(float)> onProgress = nullptr, bool isApplyCache = false);
    static void URL(const std::string& url);
    static std::string EscapeURL(std::string_view text);

    // A missing file reads as empty; any other failure throws std::runtime_error.
    static void SaveTextFile(const std::string& directory, const std::string& file, std::string_view text);
    static std::string LoadTextFile(const std::string& path);
    static Task<std::string> LoadTextFileAsync(std::string path);
    static void RemoveFilesInDirectory(const std::string& path);

    // The first two need <nlohmann/json.hpp> where they are called.
    template <class T, class Json = nlohmann::ordered_json>
    static void SaveJsonFile(const std::string& directory, const std::string& name, const T& data) {
        SaveTextFile(directory, name + ".json", Json(data).dump());
    }

    template <class T, class Json = nlohmann::ordered_json>
    static T LoadJsonFile(const std::string& directory, const std::string& name) {
        const std::string text = LoadTextFile(JsonPath(directory, name));
        return text.empty() ? T{} : Json::parse(text).template get<T>();
    }

    // The text, for the caller to parse.
    static Task<std::string> LoadJsonFileAsync(const std::string& directory, const std::string& name) {
        return LoadTextFileAsync(JsonPath(directory, name));
    }

    // Arcs between two points of the world. They end, without completing, when the node is destroyed.
    static void MoveParabolaHorizontal(Node* node, Vec2 start, Vec2 end, float duration, float height,
                                       Action onComplete = nullptr, Ease ease = Ease::Linear);
    static void MoveParabolaVertical(Node* node, Vec2 start, Vec2 end, float duration, float width,
                                     Action onComplete = nullptr, Ease ease = Ease::Linear);

    // Depth first, hidden nodes included.
    static Node* FindChild(const Node* parent, std::string_view name) { return parent ? parent->Find(name) : nullptr; }

    template <class T>
    static T* GetComponent(const Node* parent, std::string_view name) {
        const Node* child = FindChild(parent, name);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // Lines for the on-screen console, which listens to ConsoleLine. Those of LogError also go to the process's log,
    // as warnings.
    static inline Signal<::Log::Level, const std::string&> ConsoleLine;
    static void Log(const FormatArg& message);
    static void LogWarning(const FormatArg& message);
    static void LogError(const FormatArg& message);

    // For broken code or content: a red line on the console and an error in the process's log.
    static void ReportFault(const std::string& message);

private:
    static std::string JsonPath(const std::string& directory, const std::string& name) {
        return directory + "/" + name + ".json";
    }
};
