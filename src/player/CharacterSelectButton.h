#pragma once
// Marks a character box of the selection window. The box's button does the choosing (it calls
// PlayerManager::OnClickPlayerSelectButton with the box's character); this behaviour adds nothing.

#include "engine/scene/Behaviour.h"

class CharacterSelectButton : public engine::Cloneable<CharacterSelectButton> {};
