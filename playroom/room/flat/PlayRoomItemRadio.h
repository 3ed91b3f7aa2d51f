#pragma once
#include "playroom/room/flat/ItemController.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace PlayRoom {

// A radio: while it plays, musical notes rise from it, the room's music is lowered, and half a
// second after it starts the character and the listed items beside it dance; they stop when it
// stops, unless another radio of its kind still plays.
class PlayRoomItemRadio : public ItemController {
public:
    static constexpr float kDanceDelay = 0.5f;

    engine::Ref<engine::ParticleSystem> m_MusicalNotesLeft, m_MusicalNotesRight; // set in the scene
    std::vector<engine::ObjectTemplate> dancePrefabs;                            // set in the scene
    std::vector<std::string> dancePrefabsName;
    bool isSetDance = false;

    void Init() override;
    bool isPlaying() const { return getAnimState(PlayRoomItemAnimation::isAnimation); }
    // Whether another radio of the same name beside it plays.
    bool OtherRadioPlays() const;
    void setDance(bool isDance);

protected:
    void Update() override;

private:
    engine::IEnumerator Dance(std::vector<engine::Ref<ItemController>> dancers, bool isDance);
};

// A flower that, placed beside a playing radio, dances at once.
class PlayRoomItemFlower : public ItemController {
public:
    void Init() override;
};

} // namespace PlayRoom
