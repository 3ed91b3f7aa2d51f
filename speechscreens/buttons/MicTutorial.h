#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the speak buttons share: the one-off countdown that teaches young children when to
// speak, the sound-wave animations and the button sounds.
namespace MicTutorial {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// The device has shown the countdown fewer than `limit` times and no live class is on.
bool Due(std::int32_t limit);
// One more showing of the countdown, kept on the device.
void Count();

// The Chinese pictures for the school edition and a simplified-Chinese interface.
const Sprites& Pictures(const Sprites& pictures, const Sprites& chinesePictures);

// A countdown can be shown: there is a picture object and there are pictures.
bool Showable(const engine::Ref<engine::Image>& counterImg, const Sprites& pictures);

// The countdown over `button` (which must be showable): its children hidden for a second, then
// each picture from the last to the first pops up on counterImg at the world position of `at`,
// and the children are shown again as they were before `then` runs.
engine::IEnumerator Countdown(engine::Ref<engine::Transform> button, engine::Ref<engine::Image> counterImg,
                              Sprites pictures, engine::Ref<engine::Transform> at, std::function<void()> then);

// Every wave animator: "isListening" and "speed".
void SetWaves(const std::vector<engine::Ref<engine::Animator>>& animators, bool listening, float speed);

// A named sound of the sound service, or a clip played as an effect; nothing without either.
void PlaySound(const std::string& key);
void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);

} // namespace MicTutorial
