#pragma once
#include "foundation/core/Singleton.h"
#include "playroom/room/quests/AlertDailyLogin.h"
#include "playroom/world/QuestRecords.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PaperShootCelebrate;

namespace Zerezore3V {

// A row of the chest panel: a daily quest, open once the row above is done; a quest done here
// is claimed at once.
class NewDailyQuestItem : public engine::MonoBehaviour {
public:
    static constexpr float kGoDelay = 0.4f;

    bool isComplete = false;
    engine::Color mainColor;
    engine::Color correctColor;
    std::shared_ptr<engine::Sprite> unlockQuestSpr;
    std::shared_ptr<engine::Sprite> correctQuestSpr;
    engine::Ref<engine::Text> titleQuest;
    engine::Ref<engine::Text> positionText;
    engine::Ref<engine::Image> unlockImg;
    engine::Ref<engine::GameObject> highlightObj;
    engine::Ref<engine::Button> goBtn;
    QuestData data;

    void Setup(const QuestData& quest, float point, std::function<void()> onClaimReward);
    void UpdateUI();
    void OnQuestProgression(const std::string& id, std::int32_t count, bool completed);
    void SetCorrect();
    void UnlockQuest();

protected:
    void Start() override;

private:
    void Outline(engine::Color colour);
};

// The chest panel's list: three daily quests one under the other and the chest that the third
// done opens, paying the daily track's reached steps.
class NewUIDailyQuest : public engine::MonoBehaviour {
public:
    static constexpr float kChestDelay = 0.4f;
    static constexpr float kCheckDelay = 0.25f;

    std::vector<engine::Ref<NewDailyQuestItem>> dailyQuestItemList;
    // The chest, with the states "idle" and "play".
    engine::Ref<engine::Animator> cheat;
    engine::Ref<engine::GameObject> cheatOpen;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<PaperShootCelebrate> particle;
    engine::Ref<engine::AudioSource> particleSFX;
    std::vector<engine::Ref<NewDailyQuestItem>> questItems;
    std::vector<RewardProgressionData> rewardProgressionDatas;
    engine::Ref<engine::Button> cheatBtn;
    bool isComplete = false;

    bool IsComplete() const { return isComplete; }
    void Setup();
    void CreateDailyQuestItem(const std::vector<QuestData>& quests);
    void UpdateUnlockDailyQuestList();
    void UIUpdate();
    void OnQuestProgression(const std::string& id, std::int32_t count, bool completed);
    void CheckComplete();

protected:
    void Start() override;

private:
    void ClaimChest();
};

// The chest panel: it opens by itself when the daily track is full and its last step waits,
// and then keeps its close button hidden until the chest is opened.
class NewUIDailyManager : public Singleton<NewUIDailyManager>, public engine::AnimationEventReceiver {
public:
    NewUIDailyManager() {
        RegisterAnimationEvent("HideObject", [this] { HideObject(); });
    }

    engine::Ref<engine::Button> closeBtn;
    // With the bool "isShow"; its closing state ends by hiding the panel's object.
    engine::Ref<engine::Animator> anim;
    engine::Ref<NewUIDailyQuest> newUIDailyQuest;
    engine::Ref<UIDaily::AlertQuest> alert;

    // Nothing once every daily step is claimed.
    void Show();
    void ShowTutorial();
    void Hide();
    void HideObject();
    void CheckComplete();
    // Checks the daily track at the end of every conversation with a character. The panel
    // starts hidden, so the room connects it when it builds it, before its first frame.
    void ListenToChat();

protected:
    void Start() override;
};

} // namespace Zerezore3V
