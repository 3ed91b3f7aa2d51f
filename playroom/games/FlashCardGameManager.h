#pragma once
#include "playroom/room/PlayroomMiniGame.h"

#include "engine/core/ObjectTemplate.h"

#include <cstdint>
#include <functional>

namespace FlashCardGame {

// The flash-card game played over the room from a need bubble, as far as the room needs it:
// started with its end's callback, it ends once with the score it is told, and its canvas's
// done button ends it with the cards seen so far.
class GameManager : public Zerezore3V::PlayroomMiniGame {
public:
    static constexpr const char* kTemplate = "Zerezore3V/FlashCardCanvas";

    // The canvas with its card, the done button and the game's manager.
    static engine::ObjectTemplate Template();

    void Init(std::function<void(std::int32_t score)> onFinish) override;
    // Calls the end's callback with the score, the first time only.
    void Finish(std::int32_t score);

    std::int32_t cardsSeen = 0;

private:
    std::function<void(std::int32_t)> onFinish_;
};

} // namespace FlashCardGame
