/*
 * Logs a manager's name when SetInstance takes it as the instance.
 */
#include "app/BaseManager.h"

#include "app/Util.h"

void ManagerBase::LogSetInstance() const {
    Util::Log("[BaseManager] Set Instance: " + Name());
}
