#pragma once

#include "engine/platform/SystemLanguage.h"

#include <optional>
#include <string>

struct PlatformOptions;

// A cable counts as Wifi.
NAMED_ENUM(Reachability, int32_t, None, Wifi, MobileData);

// Facts about the machine. A headless run gives the same answers everywhere: English, in the US, on Wifi.
class Device {
public:
    explicit Device(const PlatformOptions& options);

    SystemLanguage Language() const { return _locale.language; }
    // Two capital letters, or empty when unknown.
    const std::string& Region() const { return _locale.region; }
    // Also sets how numbers are grouped in every text.
    void SetLocale(std::string_view code);

    // Whether a network is connected, which is no promise that a server answers.
    Reachability GetReachability() const;
    // Nothing returns to asking the machine.
    void OverrideReachability(std::optional<Reachability> reachability) { _reachability = reachability; }

    std::string Model() const;
    std::string OperatingSystem() const;
    const std::string& AppVersion() const { return _appVersion; }

private:
    bool _headless;
    std::string _appVersion;
    SystemLocale _locale;
    std::optional<Reachability> _reachability;
};
