/*
 * Hides the title buttons and reveals them from a routine that can be cut short.
 */
#include "core/TitleButton.h"

#include "core/DebugManager.h"
#include "core/EX_SceneObject.h"
#include "core/TitleManager.h"

void TitleButton::Init() {
    // This overwrites the field itself, so later openings have no delay either.
    if (DebugManager::Inst->isDebugMode) duration = 0;
    EX_SceneObject::SetActiveSelf(buttonGroup.get(), false);
    enableButton = StartRoutine(EnableButton());
}

engine::Routine TitleButton::EnableButton() {
    co_await engine::Wait(duration);
    TitleManager::Inst->DisableTouchPanel();
    EX_SceneObject::SetActiveSelf(buttonGroup.get(), true);
}

void TitleButton::CancelButtonWait() {
    // Stopping the routine also skips its DisableTouchPanel call, so the caller has to hide the
    // panel itself.
    StopRoutine(enableButton);
    EX_SceneObject::SetActiveSelf(buttonGroup.get(), true);
}
