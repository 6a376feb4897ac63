#pragma once
#include <vector>

#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class GlassHolder_Soda;

// The soda placing the three glass hubs share: the first holder in list order that is free and
// unlocked parks the glass; with none, the glass is destroyed at once.
void placeOnFirstFreeHolder(const std::vector<Ref<GlassHolder_Soda>>& holders, GameObject* glass);

}  // namespace zestoria
