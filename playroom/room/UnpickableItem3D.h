#pragma once
#include "playroom/room/InteractableObject3D.h"

#include "engine/core/ObjectTemplate.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zerezore3V {

// Where a character stands to use an item, what it plays there, what it faces (none: the
// camera's height and depth) and the character standing there (none when free). A fixed
// station is kept for one character type.
struct StationData {
    engine::Ref<engine::Transform> transform;
    std::string animationKey;
    engine::Ref<CharacterBehaviour> character;
    engine::Ref<engine::Transform> lookTarget;
    bool fixCharacter = false;
    CharacterType characterType = CharacterType::Pira;
};

// An item that stays where it stands (a bed, a bath, a table) and offers stations to its
// users, taken in array order (Index) or nearest first (Near). Its footprint is registered
// on the room's grid; a use plays its parts' pick triggers and shows its effects under them.
class UnpickableItem3D : public InteractableObject3D {
public:
    enum class StationMode : std::int32_t { Near = 0, Index = 1 };
    static constexpr const char* PickTrigger = "tPick";
    static constexpr const char* UnpickTrigger = "tUnpick";

    std::vector<engine::ObjectTemplate> particleList;
    std::vector<StationData> stations;
    StationMode stationMode = StationMode::Near;
    engine::Ref<engine::Transform> waitTransform;

    std::vector<StationData>& Stations() { return stations; }
    // Where a character walking to the item heads: waitTransform's position, else the item's.
    engine::Vector3 WaitPosition() const;
    bool isEmptyStation() const { return stations.empty(); }

    // Without stations always taken; else taken once every station has its user.
    bool IsPicked() const override;
    // The base use, the pick triggers and the effects; a free station for the character (its
    // bar following it): the station's key, else none.
    std::string Pick(CharacterBehaviour& character) override;
    // The use's end: the sounds stop, the effects go, the character's station is freed; the
    // point where it stood when the use began (zero: no stations).
    engine::Vector3 Unpick(CharacterBehaviour& character) override;
    // The station kept for the character's type (taken or not), else the one it stands at,
    // else the first free one that is kept for nobody; none otherwise.
    StationData* GetStationData(const CharacterBehaviour& character);
    // The parts' triggers: "tPick" or "tUnpick" set after both are reset.
    void SetPickAnimation(bool isPick);
    // The first station the character stands at; none when it stands at none.
    StationData* StationOf(const CharacterBehaviour& character);

protected:
    void Awake() override;

private:
    StationData* FreeStationFor(const CharacterBehaviour& character);

    std::vector<std::pair<engine::Ref<CharacterBehaviour>, engine::Vector3>> startPositions;
    std::vector<engine::Ref<engine::GameObject>> particleCloneList;
};

} // namespace Zerezore3V
