#pragma once
#include "playroom/room/CharacterBehaviour.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/media/AnimatorController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace room_tests {

// An animation set with the float "Blend" and the booleans "play" and "sleep".
std::shared_ptr<const engine::AnimatorController> MakeController(const std::string& name);

// The test room with Pira at (−2, 0, 0) and Ombly at (2, 0, 0), characters with their own
// animation set and five needs at 30 %, which do not drain; their routines never start. The
// wall clock stands still until moved.
class LivelyRoom : public RoomScene {
protected:
    static constexpr std::int64_t kStart = 1'800'000'000'000;

    LivelyRoom();
    void TearDown() override;
    // The wall clock at kStart + ms.
    static void At(std::int64_t ms);
    // With a navigation controller (without its agent) when asked.
    Zerezore3V::CharacterBehaviour* Character(const std::string& name, CharacterType type, engine::Vector3 at,
                                              bool withNavigation = false);
    static std::shared_ptr<const engine::AnimatorController>
    CurrentSet(const Zerezore3V::CharacterBehaviour* character);
    static float Blend(const Zerezore3V::CharacterBehaviour* character);
    static engine::Transform* Spot(const std::string& name, engine::Vector3 at);

    const std::shared_ptr<const engine::AnimatorController> own = MakeController("Own");
    Zerezore3V::CharacterBehaviour* pira = nullptr;
    Zerezore3V::CharacterBehaviour* ombly = nullptr;
};

} // namespace room_tests
