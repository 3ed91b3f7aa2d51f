#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace PlayRoom {

// The room's background picture and the list of objects hidden with it while the coin shop is
// open over the room, to which the character is added as it comes in.
class PlayRoomSetupBG : public Singleton<PlayRoomSetupBG> {
public:
    engine::Ref<engine::SpriteRenderer> sprite;                        // set in the scene
    std::vector<engine::Ref<engine::GameObject>> disableObjOnShopOpen; // set in the scene

    void AddObjCharacter(engine::GameObject* character);
};

} // namespace PlayRoom
