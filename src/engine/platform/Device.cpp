/*
 * Answers questions about the user's language, the network and the machine. The constructor takes
 * the locale from the options first, then a fixed one for a headless run, then the environment,
 * and passes its thousands separator on to the formatting of numbers. The network is asked afresh
 * at each call unless an override is set. A model or system name that cannot be read gets a plain
 * default.
 */
#include "engine/platform/Device.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>

namespace {

// The first language we know among those that the user asks for.
SystemLocale LocaleOfUser() {
    // The variables are tried in this order, and each may hold several codes parted by colons; a
    // code that we do not know passes the turn to the next.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* codes = std::getenv(variable);
        for (std::string_view code : Split(codes ? codes : "", ':')) {
            SystemLocale locale = SystemLocale::Parse(code);
            if (locale.language != SystemLanguage::Unknown) return locale;
        }
    }
    return {};
}

Reachability ReachabilityOfInterfaces() {
    ifaddrs* interfaces = nullptr;
    // Where we may not look, let the requests themselves find out.
    if (getifaddrs(&interfaces) != 0) return Reachability::Wifi;
    Reachability best = Reachability::None;
    // Wifi ends the search, while MobileData goes on looking, so a cable listed after a modem
    // still wins.
    for (const ifaddrs* entry = interfaces; entry && best != Reachability::Wifi; entry = entry->ifa_next) {
        // The system may list an interface without an address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (!connected || (family != AF_INET && family != AF_INET6)) continue;
        // The names of mobile modems begin with "ww", as in "wwan0".
        best = std::string_view(entry->ifa_name).starts_with("ww") ? Reachability::MobileData : Reachability::Wifi;
    }
    freeifaddrs(interfaces);
    return best;
}

}  // namespace

Device::Device(const PlatformOptions& options) : _headless(options.headless), _appVersion(options.appVersion) {
    if (!options.language.empty()) {
        SetLocale(options.language);
    } else {
        _locale = _headless ? SystemLocale::Parse("en-US") : LocaleOfUser();
        SetThousandsSeparator(_locale.ThousandsSeparator());
    }
}

void Device::SetLocale(std::string_view code) {
    _locale = SystemLocale::Parse(code);
    SetThousandsSeparator(_locale.ThousandsSeparator());
}

Reachability Device::GetReachability() const {
    if (_reachability) return *_reachability;
    return _headless ? Reachability::Wifi : ReachabilityOfInterfaces();
}

std::string Device::Model() const {
    const std::string product = _headless ? "" : Files::Read("/sys/class/dmi/id/product_name").value_or("");
    return Trim(product).empty() ? "PC" : std::string(Trim(product));
}

std::string Device::OperatingSystem() const {
    utsname system{};
    if (_headless || uname(&system) != 0) return "Linux";
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}
