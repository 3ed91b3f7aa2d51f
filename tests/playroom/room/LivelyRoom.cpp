/*
 * Sets up the stage for the room's item tests: a stopped wall clock, then two characters. The
 * constructor sets the clock before it makes them, since each character's stored needs are stamped
 * with that same start time. Tests then read a character's animation set and blend back through
 * its Animator. The clock is set by static calls and would outlast the fixture, so teardown resets
 * it.
 */
#include "tests/playroom/room/LivelyRoom.h"

#include "backend/storage/ChildrenGameData.h"
#include "backend/storage/LocalDataPlayer.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/room/NavMeshController.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/text/Clock.h"

namespace room_tests {

using Zerezore3V::CharacterBehaviour;

// Each call makes a new object, even for a repeated name. Tests compare sets by pointer, so a
// borrowed set is told from the character's own by identity, not by name.
std::shared_ptr<const engine::AnimatorController> MakeController(const std::string& name) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    made->parameters = {{"Blend", engine::AnimatorControllerParameterType::Float},
                        {"play", engine::AnimatorControllerParameterType::Bool},
                        {"sleep", engine::AnimatorControllerParameterType::Bool}};
    made->animationClips = {{"Idle", 1.0f, true, {}}};
    made->layers.push_back({"Base", "Idle", {{"Idle", "Idle", 1.0f, {}}}, {}});
    return made;
}

LivelyRoom::LivelyRoom() {
    At(0);
    pira = Character("Pira", CharacterType::Pira, {-2.0f, 0.0f, 0.0f});
    ombly = Character("Ombly", CharacterType::Ombly, {2.0f, 0.0f, 0.0f});
}

void LivelyRoom::TearDown() {
    engine::Clock::Reset();
    RoomScene::TearDown();
}

void LivelyRoom::At(std::int64_t ms) {
    engine::Clock::Set(engine::DateTime::FromUnixTimeMilliseconds(kStart + ms), engine::TimeSpan());
}

CharacterBehaviour* LivelyRoom::Character(const std::string& name, CharacterType type, engine::Vector3 at,
                                          bool withNavigation) {
    // Made inactive and switched on only at the end, so that the components find their type and
    // needs in place when they wake.
    engine::GameObject* object = testing_support::MakeObject(name, nullptr, false);
    object->transform()->position(at);
    object->AddComponent<engine::Animator>()->runtimeAnimatorController(own);
    auto* life = object->AddComponent<Zerezore3V::CharacterDailyLife>();
    life->charType = type;
    for (auto& need : life->needDatas) need.valuePerSec = 0;
    // Stored under the type's name: a second character of the same type overwrites the first one's
    // entry. Each need starts at 30 of 100, so an item that fills 50 leaves it at 80.
    auto& stored = LocalDataPlayer::ChildrenGameData()->needProgress.characters[Zerezore3V::CharacterName(type)];
    stored.assign(Zerezore3V::CharacterDailyLife::kNeedCount,
                  {._value = 30, ._timestamp = std::to_string(kStart), ._valueMax = 100, ._fillSpeed = 0});
    if (withNavigation) object->AddComponent<Zerezore3V::NavMeshController>();
    auto* character = object->AddComponent<CharacterBehaviour>();
    character->characterType = type;
    character->isDebugMode = true;
    object->SetActive(true);
    return character;
}

std::shared_ptr<const engine::AnimatorController> LivelyRoom::CurrentSet(const CharacterBehaviour* character) {
    return character->GetComponent<engine::Animator>()->runtimeAnimatorController();
}

float LivelyRoom::Blend(const CharacterBehaviour* character) {
    return character->GetComponent<engine::Animator>()->GetFloat("Blend");
}

engine::Transform* LivelyRoom::Spot(const std::string& name, engine::Vector3 at) {
    engine::GameObject* object = testing_support::MakeObject(name);
    object->transform()->position(at);
    return object->transform();
}

} // namespace room_tests
