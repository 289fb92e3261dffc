/*
 * Only switches the debug manager's flags on; without a manager it does nothing.
 */
#include "assembly/LaunchSwitches.h"

#include "core/DebugManager.h"

void ApplyDebugSwitches(bool noDamage, bool debugMode) {
    DebugManager* debug = DebugManager::Inst.get();
    if (!debug) return;
    if (noDamage) debug->isNoDamage = true;
    if (debugMode) debug->isDebugMode = true;
}
