/*
 * Requests the chime from the sound manager each time the component is enabled.
 */
#include "core/TIttleButtonSE.h"

#include "presentation/SoundManager.h"

void TIttleButtonSE::OnEnable() {
    SoundManager::Inst->PlaySE(SEClip::TitleButtonEnabled);
}
