#pragma once
#include "activities/cards/minigames/PumpingItemInfo.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class Button;
class GameObject;
} // namespace engine

class PumpPipeController;
class pumpingReward;

// The pump game: each tap on the pump is a stroke that fills the pipe gauge
// (through the mascot's pump animation); a tap on a full gauge pops out the
// next reward and empties it. The gauge holds for a moment after the last
// stroke, then drains a little every frame.
class PumpingGameController : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    using ItemInfo = PumpingItemInfo;

    static constexpr float PourRate = 0.01f;
    static constexpr float PumpRate = 0.05f;
    static constexpr float kHoldSeconds = 2.0f;

    std::vector<ItemInfo> itemsInfo;
    engine::Ref<engine::GameObject> PiraObj;
    engine::Ref<engine::Button> confirmNextBtn;
    engine::Ref<engine::GameObject> slider;
    engine::Ref<engine::GameObject> text;
    std::shared_ptr<engine::AudioClip> clickPump;
    engine::Ref<pumpingReward> reward;
    engine::Ref<engine::Animator> anim;
    engine::Ref<PumpPipeController> currentPump;
    float countDown = 0.0f;
    int index = 0;
    engine::Ref<engine::Animator> confirmRect;

    void StartGame();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnFilledPipe();
    void ShowButtonNextGame(std::function<void()> callback);
    void Bounce();

protected:
    void Start() override;
    void Update() override;
};
