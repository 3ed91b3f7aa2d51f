#pragma once
#include "activities/conversation/minichat/MinichatContentData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>

class MinichatManager;
class SpriteAnimate;

namespace CharacterAnimation {
class AnimationController;
}

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

// One item of a mini-chat item node: the child drags it onto the mascot, which
// receives it, or (in a correct-card node) taps it as a right or wrong pick.
// It pops up in its place or flies there from the rope.
class MinichatItem : public engine::MonoBehaviour,
                     public engine::ICollisionHandler2D,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    using Item = MinichatContentData::Item;
    using NodeType = MinichatContentData::NodeType;

    // Pops up in place, then takes touches.
    void Init(std::function<void()> arrived);
    // Flies from the spawn point to the destination's column, then takes touches;
    // an item without a picture is only marked used and hidden.
    void RopeInit(engine::Transform* destination, std::function<void()> arrived);
    void ImageSetup();
    void ItemSettingbyType();
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData&) override { OnRelease(); }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnRelease();
    void Respawn(std::function<void()> done);
    void ItemEnter();
    void ItemExit();
    void OnClick();
    void HideItem();
    void ShowFingerPointHint();
    void RemoveFingerPointHint();
    void doEnabledItem();
    void doDisabledItem();
    bool HasPicture() const;

    engine::Image* image() const { return image_.get(); }
    SpriteAnimate* ImageSpriteAnimate();

    Item m_item;
    NodeType currentNodeType = NodeType::ItemNode;
    bool isDragAble = false, isEnter = false, isUsed = false, isParticlePlayed = false, isHideRope = false;
    engine::Vector3 itemPlace{}, itemObjplace{};
    engine::Ref<engine::Transform> base_parent, spawnParent, movingItemParent;
    float cameraDistance = 0.0f;
    engine::ObjectTemplate particle, particleRespawn, paperShoot; // set in the scene
    engine::Ref<engine::Image> currentFingerImage;
    std::string cardObjName = "Card", cardEffectObjName = "Effect";
    float sfxVol = 1.0f;
    std::string OnItemPick = "OnItemPick", OnItemRespawn = "OnItemRespawn", OnItemMove = "OnItemMove",
                OnItemDrop = "OnItemDrop";
    // Set by the item manager: the game's player, whose waits and media the item uses.
    engine::Ref<MinichatManager> player;
    // The item was given to the mascot or picked (after its sound); a pick, as the child taps it.
    engine::Event<MinichatItem&> OnUsed;
    engine::Event<> OnPicked;

    static constexpr float kPopUp = 0.8f;
    static constexpr float kSettle = 0.25f;
    static constexpr float kFlight = 1.5f;
    static constexpr float kShrink = 0.25f;
    static constexpr float kGrow = 0.5f;
    static constexpr float kDraggableAgain = 0.05f;
    static constexpr float kWrongWait = 1.0f;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool IsMascot(const engine::Collider2D* other) const;
    // The player's mascot, none without a player.
    CharacterAnimation::AnimationController* Mascot() const;
    void Play(const std::string& sound, float volume) const;
    void Celebrate();
    engine::IEnumerator Settle(std::function<void()> arrived);

    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Animator> effect_;
    engine::Ref<engine::BoxCollider2D> box_;
    engine::Ref<SpriteAnimate> sprite_;
    bool dragging_ = false;
};
