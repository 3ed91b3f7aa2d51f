/*
 * Drives one item of a story page through its list of states. A tap locks the page, plays the
 * state's sound, has the page update the item's whole group, and after the wait lets the page
 * check that group. SetIndex picks the next state and SetImage shows it; both rely on
 * CurrentState, where null means the item has run out of states. Pictures and sounds come from the
 * page's dictionaries and are not loaded here.
 */
#include "activities/cards/tapstory/TapStoryClickItem.h"
#include "activities/cards/tapstory/TapStoryManager.h"

#include "learning/Effect2DManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/OwnerBound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <optional>

namespace TapStory {

namespace {

// Four percent values as anchors (value / 100); none when any is missing or not a number.
std::optional<std::array<float, 4>> Percent(const std::string& startX, const std::string& startY,
                                            const std::string& endX, const std::string& endY) {
    std::array<float, 4> values{};
    const std::string* texts[] = {&startX, &startY, &endX, &endY};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // All or nothing: "25" gives 0.25, but one unreadable value drops all four, so a rectangle
        // is never half placed.
        const std::optional<float> value = engine::TryParseFloat(engine::Trim(*texts[i]));
        if (!value) return std::nullopt;
        values[i] = *value / 100.0f;
    }
    return values;
}

void PlaceAt(engine::RectTransform& rect, const std::array<float, 4>& anchors) {
    rect.anchorMin({anchors[0], anchors[1]});
    rect.anchorMax({anchors[2], anchors[3]});
    // With no extra size and no offset the rectangle fills exactly the space between its anchors,
    // whatever the screen size.
    rect.sizeDelta({0.0f, 0.0f});
    rect.anchoredPosition({0.0f, 0.0f});
}

} // namespace

// The pointer leads into m_TapStoryImage, so it must not be kept across a change of that list.
const TapStoryImageData* TapStoryClickItem::CurrentState() const {
    const auto& states = m_TapStoryImage.image_data;
    if (current_item_index < 0 || current_item_index >= static_cast<std::int32_t>(states.size())) return nullptr;
    return &states[static_cast<std::size_t>(current_item_index)];
}

void TapStoryClickItem::Init() {
    // An item with group -1 belongs to no group and is left without components, picture or tap
    // listener.
    if (group_id == -1) return;
    m_Image = gameObject()->GetComponent<engine::Image>();
    m_RectTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (click_obj) {
        child_RectTransform = click_obj->GetComponent<engine::RectTransform>();
        child_EventTrigger = click_obj->GetComponent<engine::EventTrigger>();
    }
    const TapStoryImageData* first = CurrentState();
    isClickAble = first && first->is_click;
    SetImage(nullptr);
    AddImageListener(engine::EventTriggerType::PointerClick, engine::BindTo(this, [this] { ImagePointerClick(); }));
}

void TapStoryClickItem::SetImage(std::function<void()> callback) {
    const TapStoryImageData* state = CurrentState();
    if (!state) {
        // Past the last state the item keeps its last look and takes no taps.
        isClickAble = false;
        if (click_obj) click_obj->SetActive(false);
        return QuorSafetyAction::SafeInvoke(callback);
    }
    if (m_Image) {
        m_Image->enabled(true);
        m_Image->raycastTarget(state->is_click);
        if (engine::IsNullOrWhiteSpace(state->image_uri)) {
            // A state without a picture is made transparent, not disabled, so the image can still
            // be hit where the state takes taps.
            m_Image->color({1.0f, 1.0f, 1.0f, 0.0f});
        } else {
            m_Image->color(engine::Color::white());
            std::shared_ptr<engine::Sprite> picture;
            if (page) {
                const auto held = page->imageDict().find(state->image_uri);
                if (held != page->imageDict().end()) picture = held->second;
            }
            m_Image->sprite(picture);
        }
    }
    const auto place = Percent(state->image_start_x, state->image_start_y, state->image_end_x, state->image_end_y);
    // Without four readable values the item stays where the previous state put it.
    if (place && m_RectTransform) PlaceAt(*m_RectTransform, *place);
    if (click_obj && click_obj->activeSelf() && child_RectTransform) {
        const auto area = Percent(state->click_start_x, state->click_start_y, state->click_end_x, state->click_end_y);
        // An unreadable tap area falls back to the anchors 0 to 1, the whole of its parent.
        PlaceAt(*child_RectTransform, area.value_or(std::array<float, 4>{0.0f, 0.0f, 1.0f, 1.0f}));
    }
    isClickAble = state->is_click;
    QuorSafetyAction::SafeInvoke(callback);
}

void TapStoryClickItem::SetIndex() {
    const TapStoryImageData* state = CurrentState();
    const std::int32_t next = state ? state->next_index : -1;
    // A named state wins, so next_index 0 leads back to the first one; -1 means one step on. With
    // three states, index 2 becomes 3, no state is left and the finger is hidden.
    if (next != -1) {
        current_item_index = next;
        return;
    }
    ++current_item_index;
    if (!CurrentState()) doShowFinger(false);
}

void TapStoryClickItem::AddImageListener(engine::EventTriggerType kind, std::function<void()> action) {
    // Without a tap area that has a trigger the item simply never hears a tap.
    if (!child_EventTrigger) return;
    engine::EventTrigger::Entry entry;
    entry.eventID = kind;
    entry.callback.AddListener([action](engine::BaseEventData&) { QuorSafetyAction::SafeInvoke(action); });
    child_EventTrigger->triggers().push_back(std::move(entry));
}

void TapStoryClickItem::ImagePointerClick() {
    // Both the page and the item must be taking taps. The page's flag is cleared next, so a second
    // tap on any item is ignored while this one is handled.
    if (!page || !page->isClickAble || !isClickAble) return;
    page->doShowFingerAll(false);
    page->isClickAble = false;
    page->SetRaycastBlock(true);
    // The callback is bound to the page and holds only the group number, so it does not depend on
    // this item.
    const std::int32_t group = group_id;
    TapStoryManager* manager = page.get();
    PlayImageSoundAndUpdateImage(engine::BindTo(manager, [manager, group] {
        // The block is lifted before the check, so doCheck has the last word on it.
        manager->SetRaycastBlock(false);
        manager->doCheck(group);
    }));
}

void TapStoryClickItem::PlayImageSoundAndUpdateImage(std::function<void()> done) {
    if (!page) return;
    TapStoryManager* manager = page.get();
    const TapStoryImageData* state = CurrentState();
    std::shared_ptr<engine::AudioClip> clip;
    if (state && !state->sound_uri.empty()) {
        const auto held = manager->soundDict().find(state->sound_uri);
        if (held != manager->soundDict().end()) clip = held->second;
    }
    SoundManager* sounds = SoundManager::Instance();
    // A state without its sound still answers the tap.
    if (sounds && clip) sounds->PlaySound(clip);
    else if (sounds) sounds->PlaySound(std::string("Correct"));
    // Sound and delay are read before the group is updated, so they belong to the state that was
    // tapped.
    const std::optional<float> delay =
        state ? engine::TryParseFloat(engine::Trim(state->sound_end_delay)) : std::optional<float>();
    // The delay counts from the end of the sound: 0.5 with a clip of 2 seconds waits 2.5. Without
    // a readable delay the wait is 0, even if a clip is playing.
    const float wait = delay ? *delay + (clip ? clip->length() : 0.0f) : 0.0f;
    manager->UpdateImageGroup(group_id);
    manager->Delay(wait, std::move(done));
}

void TapStoryClickItem::doCreateFinger() {
    if (!click_obj) return;
    const engine::ObjectTemplate& finger = Effect2DManager::Instance()->GetEffect2D(EffectKey::FingerPoint);
    engine::GameObject* created = finger ? engine::Object::Instantiate(finger, click_obj->transform()) : nullptr;
    if (!created) return;
    // The finger starts hidden; doShowFinger brings it in.
    created->SetActive(false);
    m_finger = created;
}

void TapStoryClickItem::doShowFinger(bool show) {
    if (m_finger) m_finger->SetActive(show);
}

} // namespace TapStory
