/*
 * Requests wait in a queue, and each ProcessAnimationQueue call passes on one of them. The variant
 * count in the mapping table decides between a plain Play and a random variant. A blend value and
 * the think bubble follow from the same request, so they change when it is played, not when it is
 * queued.
 */
#include "playroom/room/CharacterControlAnimation.h"

#include "engine/core/Debug.h"
#include "engine/core/PerEngine.h"

namespace Zerezore3V {

[[maybe_unused]] const engine::PerEngineStatics
    characterControlAnimationStatics(CharacterControlAnimation::thinkBubble);

CharacterControlAnimation::CharacterControlAnimation()
    : AnimationMapping{{FunnyKey, 5},   {ThinkKey, 4},   {ListenKey, 4},  {IncorrectKey, 3}, {SillyKey, 9},
                       {DragKey, 2},    {TabHeadKey, 1}, {TabBodyKey, 1}, {MoveKey, 1},      {IdleKey, 7},
                       {HelloKey, 3},   {TalkKey, 3},    {PlayKey, 2},    {SingSongKey, 1},  {HappyKey, 1},
                       {BlendThrow, 2}, {SitKey, 4},     {ChatKey, 3},    {EatingKey, 3},    {CorrectKey, 3},
                       {StopKey, 1}} {}

void CharacterControlAnimation::Init(CharacterBehaviour* owner, AnimationControl* control) {
    character = owner;
    charAnimation = control;
}

bool CharacterControlAnimation::PlayAnimation(const std::string& name, bool value, const std::string& key,
                                              float blend) {
    // True only says that the request was queued; the key is looked up when its turn comes.
    if (name.empty()) return false;
    animationQueue.push_back({name, value, key, blend});
    return true;
}

int32_t CharacterControlAnimation::GetBlendtreeCount(const std::string& key) const {
    for (const auto& mapping : AnimationMapping)
        if (mapping.key == key) return mapping.count;
    engine::Debug::LogWarning("Can't find Key:" + key + " on AnimationMapping List");
    return 0;
}

void CharacterControlAnimation::ProcessAnimationQueue() {
    if (animationQueue.empty() || !charAnimation) return;
    // The request is moved out first, because pop_front destroys the element.
    const Request request = std::move(animationQueue.front());
    animationQueue.pop_front();
    const int32_t count = GetBlendtreeCount(request.name);
    // Only a count of exactly 1 goes to Play: "move" is played as it is, while "sit" goes to Rand
    // with 4.
    if (count == 1) charAnimation->Play(request.name, request.value);
    else charAnimation->Rand(request.name, count, request.value);
    if (!request.key.empty()) charAnimation->SetFloat(request.key, request.blend);
    // A request with value false comes through here too and hides the bubble.
    if (request.name == ThinkKey && thinkBubble) thinkBubble(character, request.value);
}

} // namespace Zerezore3V
