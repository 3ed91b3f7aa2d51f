/*
 * Brings the items of a node in, follows their use and tells the player when the node is finished.
 * ShowAllItem chooses between items popping up in their places and items flying in from a lowered
 * rope; both ways end in OnLastArrived, which shows the finger hints. Attach links each item's
 * events to OnItemUsed, where the end of the node is decided. Entrances run over many delayed
 * callbacks, so showing_ is raised by each show and hide, and an entrance callback holding an
 * older number does nothing.
 */
#include "activities/conversation/minichat/MinichatItemManager.h"

#include "activities/conversation/minichat/MinichatItem.h"
#include "activities/conversation/minichat/MinichatManager.h"

#include "learning/AnimationController.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

using MinichatContentData::Node;
using MinichatContentData::NodeType;

namespace {

// Seconds the remaining cards stay locked after a right pick while another right card is left. A
// wrong pick needs no such pause here, as the item waits by itself before raising OnUsed.
constexpr float kReenableAfter = 1.0f;

engine::Vector2 Anchored(const engine::RectTransform* rect) {
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

// The end of an item node, a wait after its last item: the player's own call, dropped with it.
std::function<void()> FinishItems(MinichatManager& player) {
    return engine::BindTo(&player, [&player] { player.OnItemFinish(); });
}

} // namespace

// Starts the rope at its hidden position, so the first lowering begins from there. The canvas
// plane distance is kept because items need it as the depth when they are dragged under the
// camera.
void MinichatItemManager::Awake() {
    if (rope && RopeHide) rope->anchoredPosition(RopeHide->anchoredPosition());
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
        if (auto* found = canvas->GetComponent<engine::Canvas>()) cameraDistance = found->planeDistance();
}

// Returns a snapshot of the children, each being one place for an item. ShowOnRope takes it before
// creating items, since without a spawn position the new items become children of this same
// transform and would otherwise be counted as places.
std::vector<engine::Transform*> MinichatItemManager::Places() const {
    std::vector<engine::Transform*> places(transform()->children().begin(), transform()->children().end());
    return places;
}

void MinichatItemManager::ShowAllItem(const Node& node) {
    // Raised before anything else, so entrance callbacks of the previous node that are still
    // waiting see a different number and give up.
    ++showing_;
    DestroyItems();
    // Kept as a copy because the delayed callbacks and OnItemUsed read the node long after this
    // call has returned.
    current_item_node = node;
    allItemCount = static_cast<int>(node.item.size());
    const std::vector<engine::Transform*> places = Places();
    // Only as many places as there are items stay active: with four places and two items, places 0
    // and 1 are shown and 2 and 3 are hidden.
    for (std::size_t i = 0; i < places.size(); ++i)
        places[i]->gameObject()->SetActive(static_cast<int>(i) < allItemCount);
    minichatItemList.clear();
    engine::Transform* parent = (node.hide_rope ? normal_parent : rope_parent).get();
    if (parent) transform()->SetParent(parent, false);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->anchoredPosition({0.0f, 0.0f});
    if (node.hide_rope) ShowNormal();
    else ShowOnRope();
}

// Creates the items at once but starts them one after another, item i after i times kItemApart, so
// the third waits twice that time. Items beyond the number of places are left out.
void MinichatItemManager::ShowNormal() {
    const std::vector<engine::Transform*> places = Places();
    const std::uint64_t showing = showing_;
    // Shared by all the callbacks of this one showing, which outlive the function; a later showing
    // gets a counter of its own.
    auto arrivals = std::make_shared<int>(0);
    for (int i = 0; i < allItemCount; ++i) {
        if (static_cast<std::size_t>(i) >= places.size() || !itemTemplate) break;
        engine::GameObject* made = engine::Object::Instantiate(itemTemplate, places[static_cast<std::size_t>(i)]);
        auto* item = made->GetComponent<MinichatItem>();
        if (!item) continue;
        static_cast<engine::RectTransform*>(made->transform())->anchoredPosition({0.0f, 0.0f});
        minichatItemList.emplace_back(item);
        engine::Ref<MinichatItem> kept(item);
        const MinichatContentData::Item record = current_item_node.item[static_cast<std::size_t>(i)];
        const NodeType type = current_item_node.type;
        const auto begin = engine::BindTo(this, [this, kept, record, type, showing, arrivals] {
            // The item is a second object, which may be gone by the delay's end.
            if (!kept || showing != showing_) return;
            kept->m_item = record;
            kept->currentNodeType = type;
            // The record, the type and the player must be in place before Init, which looks up the
            // picture and plays a sound through the player.
            Attach(*kept);
            kept->movingItemParent = movingItemParent;
            kept->cameraDistance = cameraDistance;
            kept->Init(engine::BindTo(this, [this, showing, arrivals] {
                // Compares with the items really created, not with allItemCount. With five items
                // and three places the loop stops after three, and the third arrival still counts
                // as the last.
                if (showing == showing_ && ++*arrivals == static_cast<int>(minichatItemList.size())) OnLastArrived();
            }));
        });
        if (player) player->Delay(kItemApart * static_cast<float>(i), begin);
        else begin();
    }
}

// Lowers the rope in two moves, from hidden to middle and then from middle to shown, and only then
// creates the items. Each step checks the showing number again, because the node may have been
// hidden or replaced while the rope was moving.
void MinichatItemManager::ShowOnRope() {
    if (player) {
        const std::string sound = OnRopeDown;
        const float volume = sfxVol;
        // Sounds when three quarters of the first move have passed, for example 0.75 seconds into
        // a move of 1 second. The call is bound to the player, the only object it uses.
        player->Delay(0.75f * ropeMoveDuration, engine::BindTo(player.get(), [live = player.get(), sound, volume] {
                          live->PlayLessonSound(sound, volume);
                      }));
    }
    const std::uint64_t showing = showing_;
    MoveRope(
        RopeHide.get(), RopeMiddle.get(), ropeMoveDuration, EasingType::EaseInCubic,
        engine::BindTo(this, [this, showing] {
            if (showing != showing_) return;
            MoveRope(
                RopeMiddle.get(), RopeShow.get(), ropeShakeDuration, EasingType::EaseOutCubic,
                engine::BindTo(this, [this, showing] {
                    if (showing != showing_) return;
                    const std::vector<engine::Transform*> places = Places();
                    auto arrivals = std::make_shared<int>(0);
                    // Uses the same test as the item's HasPicture, because RopeInit hides an item
                    // without a picture and never reports its arrival. Of four items with one
                    // lacking a picture, three arrivals are expected; counting four would hold
                    // back the hint forever.
                    const int expected =
                        static_cast<int>(std::ranges::count_if(current_item_node.item, [](const auto& item) {
                            return MinichatContentData::IsRemote(item.image_uri);
                        }));
                    if (expected == 0) {
                        // Nothing the child can hand over: the node ends as after the last item.
                        if (player) player->Delay(kFinishAfter, FinishItems(*player));
                    }
                    for (int i = 0; i < allItemCount; ++i) {
                        if (!ropeItemTemplate) break;
                        engine::Transform* spawn = RopeItemSpawnPosition ? RopeItemSpawnPosition.get() : transform();
                        engine::GameObject* made = engine::Object::Instantiate(ropeItemTemplate, spawn);
                        auto* item = made->GetComponent<MinichatItem>();
                        if (!item) continue;
                        minichatItemList.emplace_back(item);
                        engine::Ref<MinichatItem> kept(item);
                        engine::Ref<engine::Transform> place =
                            static_cast<std::size_t>(i) < places.size() ? places[static_cast<std::size_t>(i)] : nullptr;
                        const MinichatContentData::Item record = current_item_node.item[static_cast<std::size_t>(i)];
                        const auto begin =
                            engine::BindTo(this, [this, kept, record, place, showing, arrivals, expected, spawn] {
                                // The item is a second object, which may be gone by the delay's end.
                                if (!kept || showing != showing_) return;
                                if (player) player->PlayLessonSound("OnItemSpawn", sfxVol);
                                kept->m_item = record;
                                kept->spawnParent = spawn;
                                kept->currentNodeType = current_item_node.type;
                                Attach(*kept);
                                kept->movingItemParent = movingItemParent;
                                kept->cameraDistance = cameraDistance;
                                // Replaces the parent noted in the item's Awake, which was the
                                // spawn point, so that after a missed drop the item goes back
                                // under its own place.
                                kept->base_parent = place ? place.get() : spawn;
                                if (!place) return;
                                kept->RopeInit(place.get(), engine::BindTo(this, [this, showing, arrivals, expected] {
                                                   if (showing == showing_ && ++*arrivals == expected) OnLastArrived();
                                               }));
                            });
                        if (player) player->Delay(kItemApart * static_cast<float>(i), begin);
                        else begin();
                    }
                }));
        }));
    if (!Places().empty()) gameObject()->SetActive(true);
}

// When the rope or either end position is missing, the next step runs at once, so a scene without
// a rope still gets through the whole sequence, just without movement.
void MinichatItemManager::MoveRope(engine::RectTransform* from, engine::RectTransform* to, float duration,
                                   EasingType easing, std::function<void()> then) {
    if (!rope || !from || !to) return QuorSafetyAction::SafeInvoke(then);
    QuorTweenEctensions::TweenRectTrans(rope.get(), Quor::Rtype::AnchoredPosition, easing, Anchored(from), Anchored(to),
                                        duration, 0.0f, std::move(then));
}

// Has to run before Init or RopeInit, as both rely on the item's player. OnPicked locks the cards
// the moment one is tapped, while OnUsed comes later and decides what happens next.
void MinichatItemManager::Attach(MinichatItem& item) {
    item.player = player;
    item.OnUsed.Add(this, [this](MinichatItem& used) { OnItemUsed(used); });
    item.OnPicked.Add(this, [this] { doDisableAllItem(); });
}

// A correct-card node puts a finger on every unused card. An item node shows a single drag hint
// from the first unused item to the mascot's head, and none when there is no head or no item left;
// rope items without a picture are already marked used and so are passed over.
void MinichatItemManager::OnLastArrived() {
    if (!player) return;
    if (current_item_node.type == NodeType::CorrectCardNode) {
        for (const auto& item : minichatItemList)
            if (item && !item->isUsed) item->ShowFingerPointHint();
        return;
    }
    const auto first = std::ranges::find_if(minichatItemList, [](const auto& item) { return item && !item->isUsed; });
    const engine::Transform* head = player->AnimController ? player->AnimController->character_head() : nullptr;
    if (first != minichatItemList.end() && head)
        player->ShowFingerDragHint((*first)->transform()->position(), head->position());
}

// The item has set isUsed before this runs, so the checks below see only the others. An item node
// ends after its last item, whereas a correct-card node ends once no right card is left, even if
// wrong ones remain. With two right cards and one wrong, the first right pick unlocks the rest
// after a second and the second right pick finishes the node.
void MinichatItemManager::OnItemUsed(MinichatItem& item) {
    if (!player) return;
    if (current_item_node.type == NodeType::ItemNode) {
        if (!ItemLeftCheck()) player->Delay(kFinishAfter, FinishItems(*player));
        return;
    }
    const bool rightLeft = isCorrectLeft();
    if (item.m_item.is_correct) {
        if (!rightLeft) {
            doDisableAllItem();
            player->OnCorrectCardFinish();
            return;
        }
        player->Delay(kReenableAfter, engine::BindTo(this, [this] { doEnableAllItem(); }));
        return;
    }
    // After a wrong pick the others are unlocked without a further pause. The finish applies when
    // every card has been used, as in a node where none is marked correct.
    if (ItemLeftCheck()) doEnableAllItem();
    else player->OnCorrectCardFinish();
}

// Items that no longer exist count as gone, so they cannot keep a node open.
bool MinichatItemManager::ItemLeftCheck() const {
    return std::ranges::any_of(minichatItemList, [](const auto& item) { return item && !item->isUsed; });
}

bool MinichatItemManager::isCorrectLeft() const {
    return std::ranges::any_of(minichatItemList,
                               [](const auto& item) { return item && !item->isUsed && item->m_item.is_correct; });
}

void MinichatItemManager::doEnableAllItem() {
    for (const auto& item : minichatItemList)
        if (item) item->doEnabledItem();
}

void MinichatItemManager::doDisableAllItem() {
    for (const auto& item : minichatItemList)
        if (item) item->doDisabledItem();
}

void MinichatItemManager::DestroyItems() {
    for (const auto& item : minichatItemList)
        if (item) engine::Object::Destroy(item->gameObject());
    minichatItemList.clear();
}

// Removing the hints also turns off touches on every item, so nothing can be picked while the rope
// goes up. Without a rope the items are destroyed and the callback runs before this returns; with
// one, the items stay until the rope has gone up through both moves, in the reverse order of
// ShowOnRope.
void MinichatItemManager::HideAllItem(std::function<void()> callback) {
    for (const auto& item : minichatItemList)
        if (item) item->RemoveFingerPointHint();
    ++showing_;
    if (current_item_node.hide_rope) {
        DestroyItems();
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    if (player) player->PlayLessonSound(OnRopeUp, sfxVol);
    MoveRope(RopeShow.get(), RopeMiddle.get(), ropeShakeDuration, EasingType::EaseOutCubic,
             engine::BindTo(this, [this, callback] {
                 // The caller's callback runs once the rope is up even when the manager is gone by then: the
                 // manager is checked for its own part.
                 engine::Ref<MinichatItemManager> self(this);
                 MoveRope(RopeMiddle.get(), RopeHide.get(), ropeMoveDuration, EasingType::EaseInCubic,
                          [self, callback] {
                              if (self) self->DestroyItems();
                              QuorSafetyAction::SafeInvoke(callback);
                          });
             }));
}
