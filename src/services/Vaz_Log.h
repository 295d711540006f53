#pragma once

#include "data/tables/TableEnums.h"
#include "services/VazBase.h"
#include "services/backends/ICloud.h"

// The one door for measurement: analytics events, which carry the player's id, stage and theme, and attribution events,
// which carry only an identifier. A once-only event is sent once per installation, marked by a preference of its name.
class Vaz_Log : public VazBase<Vaz_Log> {
public:
    static constexpr const char* NAME = "Vaz_Log";

    // Attribution events are dropped until then.
    void Init() { _isInit = true; }

    void Log_Cloud(const std::string& name, const EventParams& parameters, bool isOnceOnly);
    void Log_Cloud(const std::string& name, bool isOnceOnly) { Log_Cloud(name, {}, isOnceOnly); }

    // Makes the mark; false if it was there already.
    bool SetOnceOnlyLog(std::string_view key);

    // The identifier that the attribution service knows an event by, such as "season_bread_level2".
    static std::string AttributionId(const std::string& event);

    void AttributionMultipleLog(std::string_view name, const std::string& identifier);
    void AttributionLog(std::string_view name, const std::string& identifier);

    // Purchases. Those that no campaign follows send nothing.
    void SimplePackageLog(E_Item kind);
    void SimplePackageLog(int itemId);
    void SetShopLog(int shopIndex);

private:
    void Attribute(const std::string& event);

    bool _isInit = false;
};
