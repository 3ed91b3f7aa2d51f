/*
 * Runs one item of a group, which a Setup call turns into the container or a draggable choice.
 * Setup keeps the data, shows the picture and starts RectSet, whose callback sets the flags that
 * presses and drags need. A real choice, once released, plays its action, returns to its group's
 * pool and hands its container_change to the group, which counts the choice only when the
 * container has arrived. A fake choice falls back to its anchors. Pictures and clips come from the
 * board's dictionaries, so the board must be given before Setup.
 */
#include "activities/cards/dragcombo/DragComboItem.h"
#include "activities/cards/dragcombo/DragComboItemGroup.h"
#include "activities/cards/dragcombo/DragComboBoard.h"
#include "activities/frame/ActivityFrame.h"

#include "learning/WaitExtention.h"

#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/media/AudioClip.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <algorithm>

namespace DragCombo {

namespace {

// Seconds of a duration in milliseconds given as text; `fallback` when blank.
float Seconds(const std::string& milliseconds, float fallback) {
    // Text that is not a number gives the fallback too, scaled up to survive the division: "800"
    // gives 0.8, and "abc" with a fallback of 1.5 gives 1500 / 1000 = 1.5.
    if (engine::IsNullOrWhiteSpace(milliseconds)) return fallback;
    return engine::TryParseFloat(milliseconds).value_or(fallback * 1000.0f) / 1000.0f;
}

bool Complete(const ComboNode::RectData& rect) {
    for (const std::string* edge : {&rect.startX, &rect.startY, &rect.endX, &rect.endY})
        if (engine::IsNullOrWhiteSpace(*edge)) return false;
    return true;
}

// The clip of a link when it came, else none.
std::shared_ptr<engine::AudioClip> ClipOf(const DragComboBoard& board, const std::string& link) {
    const auto& clips = board.audioclipDict;
    // A link can be present with a null clip, so callers test the result and not the link.
    const auto found = link.empty() ? clips.end() : clips.find(link);
    return found != clips.end() ? found->second : nullptr;
}

} // namespace

void DragComboItem::Say(const std::string& soundLink, const std::string& text, const std::string& voice) const {
    // A clip that did not load falls through to the text; with a clip but no SoundManager nothing
    // is said.
    if (auto clip = ClipOf(*board, soundLink)) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip);
    } else if (!text.empty()) {
        TtsManager::Instance()->Speak(text, voice, nullptr);
    }
}

engine::RectTransform* DragComboItem::rectTransform() { return gameObject()->GetComponent<engine::RectTransform>(); }

SpriteAnimate* DragComboItem::sheetAnimate() {
    if (!sheetAnimate_) {
        sheetAnimate_ = gameObject()->GetComponent<SpriteAnimate>();
        if (!sheetAnimate_) sheetAnimate_ = gameObject()->AddComponent<SpriteAnimate>();
    }
    return sheetAnimate_.get();
}

void DragComboItem::ShowPicture(const std::string& link, bool isSheet, const TapSpriteSheet& sheet) {
    if (link.empty() || !image) return;
    // Cleared for a plain sprite too, so that the frames of an earlier sheet do not go on over it.
    sheetAnimate()->Clear();
    if (isSheet) {
        const auto frames = board->sheetDict.find(link);
        if (frames == board->sheetDict.end() || frames->second.empty()) return;
        sheetAnimate()->Setup(image.get(), frames->second, sheet.frame_ms, sheet.loop_count, false,
                              image->raycastTarget());
        sheetAnimate()->PlayAnimate();
        return;
    }
    const auto sprite = board->spriteDict.find(link);
    if (sprite != board->spriteDict.end() && sprite->second) image->sprite(sprite->second);
}

void DragComboItem::Setup(const ComboNode::Container& data, const std::string& hex, std::function<void()> callback) {
    // Starts from an empty SubContainer so that is_translate and translate_duration of an earlier
    // change do not linger.
    containerData = ComboNode::SubContainer{};
    static_cast<ComboNode::Container&>(containerData) = data;
    SetupContainer(data, 0.0f, hex, std::move(callback));
}

void DragComboItem::Setup(const ComboNode::SubContainer& data, const std::string& hex, std::function<void()> callback) {
    containerData = data;
    // A translate_duration of "2000" glides for 2 s; without is_translate the 0 makes RectSet
    // jump.
    SetupContainer(data, data.is_translate ? Seconds(data.translate_duration, DEFAULT_ANIMATE_DURATION) : 0.0f, hex,
                   std::move(callback));
}

void DragComboItem::SetupContainer(const ComboNode::Container& data, float glide, const std::string& hex,
                                   std::function<void()> callback) {
    type = DragComboType::Container;
    if (sheetAnimate_) sheetAnimate_->Clear();
    if (!data.image_uri.empty()) {
        ShowPicture(data.image_uri, data.is_sprite_sheet, data.sprite_sheet_data);
        if (image) image->color(engine::Color::white());
    }
    translateTime = glide;
    // A move still under way is stopped first, or two coroutines would write the same anchors.
    if (move_) StopCoroutine(move_);
    move_ = StartCoroutine(RectSet(data, engine::BindTo(this, [this, hex, callback] {
                                       FitCollider();
                                       pressBound_ = true;
                                       dragBound_ = false;
                                       if (!hex.empty() && outline)
                                           outline->effectColor(DragComboBoard::ConvertHex(hex));
                                       if (callback) callback();
                                       board->BlockSetup(false);
                                       isUse = true;
                                   })));
}

void DragComboItem::Setup(const ComboNode::Choice& data) {
    choiceData = data;
    // Only cleared here: the group gives the real value after this call, so that order must stay.
    isCorrect = false;
    type = DragComboType::Choice;
    SetupChoiceImage(false);
    translateTime = 0.0f;
    if (move_) StopCoroutine(move_);
    move_ = StartCoroutine(RectSet(data, engine::BindTo(this, [this] {
                                       FitCollider();
                                       pressBound_ = true;
                                       dragBound_ = true;
                                   })));
    isUse = true;
}

// Takes half the width and the full height, so a rectangle of 200 by 100 gets a box of 100 by 100.
// It needs the final size and is therefore called from RectSet's callback.
void DragComboItem::FitCollider() {
    if (!collider_) collider_ = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!collider_) return;
    const engine::Vector2 size = rectTransform()->rect().size();
    collider_->size({size.x / 2.0f, size.y});
}

// A rectangle that lacks an edge cannot be reached: the item stays where it is.
engine::IEnumerator DragComboItem::RectSet(ComboNode::RectData rect, std::function<void()> callback) {
    // The rectangle is a copy because the coroutine runs on while the caller's data may change.
    engine::RectTransform* own = rectTransform();
    if (Complete(rect)) {
        const engine::Vector2 toMin{ActivityFrame::Percent(rect.startX), ActivityFrame::Percent(rect.startY)};
        const engine::Vector2 toMax{ActivityFrame::Percent(rect.endX), ActivityFrame::Percent(rect.endY)};
        if (translateTime > 0.0f) {
            const engine::Vector2 fromMin = own->anchorMin();
            const engine::Vector2 fromMax = own->anchorMax();
            // Moves from the present anchors by the share of time passed: at 0.75 s of 1.5 s, t is
            // 0.5 and the item is halfway. The cap on elapsed makes the last step end at exactly
            // 1.
            for (float elapsed = 0.0f; elapsed < translateTime;) {
                co_await engine::NextFrame{};
                elapsed = std::min(elapsed + engine::Time::deltaTime(), translateTime);
                const float t = std::clamp(elapsed / translateTime, 0.0f, 1.0f);
                own->anchorMin(fromMin + (toMin - fromMin) * t);
                own->anchorMax(fromMax + (toMax - fromMax) * t);
            }
        }
        own->anchorMin(toMin);
        own->anchorMax(toMax);
    }
    // With no extra size and no offset the item fills the rectangle between its anchors. This
    // drops a drag's offset even when the rectangle was incomplete.
    own->sizeDelta(engine::Vector2::zero());
    own->anchoredPosition(engine::Vector2::zero());
    // Layout has settled by the end of the frame, so the position kept here and the size
    // FitCollider reads are the final ones.
    co_await engine::WaitForEndOfFrame{};
    originalPos = transform()->position();
    if (callback) callback();
}

void DragComboItem::SetupChoiceImage(bool isClick) {
    const ComboNode::Choice& c = choiceData;
    if (isClick) ShowPicture(c.drag_image_uri, c.is_drag_sprite_sheet, c.drag_sprite_sheet_data);
    else ShowPicture(c.image_uri, c.is_sprite_sheet, c.sprite_sheet_data);
}

void DragComboItem::OnPointerDown(engine::PointerEventData&) {
    if (!pressBound_) return;
    if (type == DragComboType::Container) {
        Say(containerData.tap_sound_uri, containerData.tts_message, containerData.voice_name);
        return;
    }
    Say(choiceData.drag_sound_uri, choiceData.tts_message, choiceData.voice_name);
    SetupChoiceImage(true);
}

void DragComboItem::OnDrag(engine::PointerEventData& eventData) {
    if (!dragBound_) return;
    const engine::Vector2 screen = eventData.position();
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // An overlay canvas lies in screen space; a camera's canvas is seen through its camera.
    const engine::Camera* camera =
        root && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? root->worldCamera() : nullptr;
    engine::Vector3 world =
        camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : engine::Vector3{screen.x, screen.y, 0.0f};
    // The pointer has no depth, so the item keeps the z it was placed at.
    world.z = originalPos.z;
    transform()->position(world);
}

void DragComboItem::OnPointerUp(engine::PointerEventData&) {
    if (!dragBound_) return;
    SetupChoiceImage(false);
    // Comes before the action, which can move the item away from the point of release; real and
    // fake choices both get it.
    board->PlaySmoke(static_cast<ParticleType>(choiceData.type), transform()->position());
    if (isCorrect) {
        // The block goes up for the action and the container's change; the container's own Setup
        // lowers it on arrival.
        board->BlockSetup(true);
        DoPlayCorrectSheet(engine::BindTo(this, [this] {
            // What follows the hiding keeps to locals; the group and the board are checked apart from this item.
            engine::Ref<DragComboItemGroup> group = m_DragComboItemGroup;
            engine::Ref<DragComboBoard> played = board;
            // Copied before ForceHide, because a pooled item's choiceData can be overwritten by
            // its next Setup.
            const ComboNode::SubContainer change = choiceData.container_change;
            ForceHide();
            if (!group) return;
            group->SetNewContainerData(change, [group, played] {
                if (group) group->Correct();
                if (played) played->BlockSetup(false);
            });
        }));
        return;
    }
    if (isEnterContainer)
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Wrong");
    // Dragging changed the position but not the anchors, so a zero offset brings the choice home.
    rectTransform()->sizeDelta(engine::Vector2::zero());
    rectTransform()->anchoredPosition(engine::Vector2::zero());
}

void DragComboItem::DoPlayCorrectSheet(std::function<void()> callback) {
    const ComboNode::Choice& c = choiceData;
    // Without an action picture the action's position, sound and text are left out as well, and
    // the callback runs at once.
    if (c.action_image_uri.empty()) return callback();
    ShowPicture(c.action_image_uri, c.is_action_sprite_sheet, c.action_sprite_sheet_data);
    translateTime = 0.0f;
    if (move_) StopCoroutine(move_);
    // An incomplete action_position sends the choice back to its own rectangle, since RectSet
    // drops the drag offset in any case.
    move_ = StartCoroutine(RectSet(c.action_position, nullptr));
    Say(c.action_sound_uri, c.action_tts_message, c.action_voice_name);
    // The length comes from action_duration alone, so a longer sound or sheet does not hold the
    // callback back.
    WaitExtention::Wait(board.get(), Seconds(c.action_duration, DEFAULT_ANIMATE_DURATION), std::move(callback));
}

// Switches pointer input and isUse but leaves the object active; ForceHide or the group
// deactivates it.
void DragComboItem::SetupSize(bool isShow) {
    transform()->localScale(engine::Vector3::one());
    if (image) image->raycastTarget(isShow);
    isUse = isShow;
}

void DragComboItem::ForceHide() {
    transform()->localScale(engine::Vector3::one());
    isUse = false;
    // The item also stays in the group's choiceUse until the next node, so it will be offered to
    // the pool again.
    if (m_DragComboItemGroup) m_DragComboItemGroup->SetToPool(this);
    gameObject()->SetActive(false);
}

// Tells whether the object is active, not whether it is in use: after Hide alone it is still true.
bool DragComboItem::IsShow() const { return gameObject()->activeSelf(); }

void DragComboItem::OnTriggerEnter2D(engine::Collider2D* other) {
    // Colliders that belong to no item are ignored. A choice notes the contact for OnPointerUp,
    // while a container lights its outline.
    if (!other || !other->gameObject()->GetComponent<DragComboItem>()) return;
    if (type == DragComboType::Choice) isEnterContainer = true;
    else if (outline) outline->enabled(true);
}

void DragComboItem::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->GetComponent<DragComboItem>()) return;
    if (type == DragComboType::Choice) isEnterContainer = false;
    else if (outline) outline->enabled(false);
}

} // namespace DragCombo
