// The character's need bubble and the lines it says.
#include "playroom/room/BubbleQuestItem.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/MessageResources.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace Zerezore3V {

namespace {

// Ombly is taller: its bubble stands higher.
constexpr float kOmblyBubbleHeight = 4.5f;

} // namespace

// The bubble is created at the first need and reused until HideNeedBubble; a later need just shows
// it again with new data. Without a parent or a template nothing appears, and the next call tries
// again.
void CharacterBehaviour::ShowNeedBubble(const CharacterDailyLife::NeedData& need) {
    if (!needBubble) {
        engine::Transform* parent = BubbleQuestItem::interfaceParent.get();
        engine::ObjectTemplate bubbleTemplate = engine::ObjectTemplate::Find(BubbleQuestItem::kTemplate);
        if (!parent || !bubbleTemplate) return;
        engine::GameObject* object = engine::Object::Instantiate(bubbleTemplate, parent, false);
        needBubble = object->GetComponentInChildren<BubbleQuestItem>(true);
        if (!needBubble) return;
        if (characterType == CharacterType::Ombly) needBubble->OffsetHeight(kOmblyBubbleHeight);
        // Subscribed once, at creation: doing it on each show would add a handler per need to the
        // same bubble.
        needBubble->OnBubbleSpeakOut.Add(this, [this](const std::string& key) { SpeakLine(key); });
    }
    needBubble->Show(this);
    needBubble->Init(need);
    engine::Debug::Log("[CharacterBehaviour] " + gameObject()->name() + " shows the bubble of need " +
                       std::to_string(static_cast<int>(need.type)));
}

// Does nothing when no bubble is up. Clearing the reference makes the next ShowNeedBubble build a
// new one.
void CharacterBehaviour::HideNeedBubble() {
    if (needBubble) engine::Object::Destroy(needBubble->gameObject());
    needBubble.reset();
}

// A line already playing wins: the new key is dropped, not queued.
void CharacterBehaviour::SpeakLine(const std::string& key) {
    MessageResources* lines = MessageResources::Instance();
    if (lines->IsPlaying()) return;
    const auto line = lines->GetDatasByKey(key, characterType);
    if (!line) return;
    engine::Debug::Log("[CharacterBehaviour] " + gameObject()->name() + " says " + key + ": " + line->txt);
    lines->Play(line, characterType, engine::BindTo(this, [this] {
                    // The mode may have changed while the line played, so only a character still
                    // Talking goes back to Normal.
                    if (activityMode == ActivityMode::Talking) Mode(ActivityMode::Normal);
                }));
}

} // namespace Zerezore3V
