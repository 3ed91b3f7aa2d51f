#pragma once
#include "activities/conversation/minichat/MinichatContentData.h"

#include "foundation/utility/EasingType.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class MinichatItem;
class MinichatManager;

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

// Shows the items of an item or correct-card node in their places, popping
// up there or coming down on a rope first, checks what is left of them and
// takes them away again.
class MinichatItemManager : public engine::MonoBehaviour {
public:
    void ShowAllItem(const MinichatContentData::Node& node);
    void HideAllItem(std::function<void()> callback);
    // Whether an item not yet given or picked remains.
    bool ItemLeftCheck() const;
    // Whether a right item not yet picked remains.
    bool isCorrectLeft() const;
    void doEnableAllItem();
    void doDisableAllItem();
    // An item was given to the mascot or picked.
    void OnItemUsed(MinichatItem& item);

    // Set in the scene; the player is the game's, whose waits, media and node ends the items use.
    engine::Ref<MinichatManager> player;
    engine::Ref<engine::Transform> normal_parent, rope_parent, movingItemParent;
    engine::ObjectTemplate itemTemplate, ropeItemTemplate;
    engine::Ref<engine::RectTransform> rope, RopeHide, RopeMiddle, RopeShow, RopeItemSpawnPosition;
    float cameraDistance = 0.0f;
    float ropeMoveDuration = 2.0f;
    float ropeShakeDuration = 0.1f;
    float sfxVol = 0.5f;
    std::string OnRopeDown = "OnRopeDown", OnRopeUp = "OnRopeUp";

    std::vector<engine::Ref<MinichatItem>> minichatItemList;
    int allItemCount = 0;
    MinichatContentData::Node current_item_node;

    static constexpr float kItemApart = 0.2f;
    static constexpr float kFinishAfter = 0.5f;

protected:
    void Awake() override;

private:
    std::vector<engine::Transform*> Places() const;
    void ShowNormal();
    void ShowOnRope();
    // Once the last item has arrived: the drag hint or the finger on every item.
    void OnLastArrived();
    void MoveRope(engine::RectTransform* from, engine::RectTransform* to, float duration, EasingType easing,
                  std::function<void()> then);
    void DestroyItems();
    // Gives a new item what it needs of the game and listens to it.
    void Attach(MinichatItem& item);
    std::uint64_t showing_ = 0;
};
