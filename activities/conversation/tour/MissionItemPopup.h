#pragma once
#include "activities/conversation/tour/MissionPanel.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The popup that slides in at the start and the end of a quest with the
// stars of its section.
class MissionItemPopup : public MissionItem {
public:
    static constexpr float kShownY = -130.0f;
    static constexpr float kHiddenY = 500.0f;

    std::shared_ptr<engine::AudioClip> _blinkingClip, _missionPopdown;
    std::int32_t _subIndex = 0;

    void LoadStart();
    // Start of a quest: in, 2 s, away, then the callback.
    void DisplayStar(std::function<void()> callback);
    // End of a quest: in, the quest's star lit and pulsing, the callback, away.
    void AdvanceStar(std::function<void()> callback);

private:
    void Slide(float y, float seconds, std::function<void()> callback);
    std::int32_t SectionCount(std::int32_t section) const;
};
