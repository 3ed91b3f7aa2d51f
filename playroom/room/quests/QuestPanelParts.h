#pragma once
#include "playroom/world/QuestDataManager.h"
#include "playroom/world/RewardData.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class MonoBehaviour;
} // namespace engine

namespace Zerezore3V::UIDaily {

// The state of a login day and of a daily track step.
enum class Stage : std::int32_t { Lock = 0, Unlock = 1, Claimed = 2 };

// The quest tracker, initialised.
QuestDataManager& Tracker();
// Shows the picture at the address in the image once the media cache has it, at full colour;
// the image waits transparent meanwhile, and a picture that arrives after the image went is
// dropped. An empty address leaves the image as it is.
void LoadPicture(const engine::MonoBehaviour* owner, engine::Image* image, const std::string& uri);
// The number of a reward, or an empty text when its data holds none.
std::string IntText(const RewardData& reward);
// Whether the remote configuration turns the characters' chat on, which the quest badges and
// the quick list wait for.
bool AiChatEnabled();
// The sound "Click" of the panels.
void PlayClick();

} // namespace Zerezore3V::UIDaily
