#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>

// The last screen of a finished activity or home-mode game: repeat or go on,
// with a countdown that goes on by itself. Going on leads to the next home
// cell in home mode (to the home scene after three home rewards in a row),
// else to the home scene or the mini-chat menu; after the last activity of a
// lesson it also asks the parent to rate the app. Closing destroys the root of
// the hierarchy that holds the popup, so the whole result screen goes.
class RepeatPopup : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Popups/RepeatPopup";
    static engine::ObjectTemplate Template();

    // The learning-path layout.
    void ShowPopup(bool firstEndLesson, std::int32_t unitIndex, std::int32_t lessonIndex, std::int32_t activityIndex);
    // The home layout; game_count is the home-mode reward counter.
    void ShowPopup(std::int32_t game_count);
    void RepeatActivity();
    void RepeatHomeActivity();
    void EndActivity();

    // Set in the template.
    float TIME_SETUP = 3.0f;
    engine::Ref<engine::Button> repeatBtn, endActivityBtn;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::Button> homeRepeatButton, homeNextButton;
    engine::Ref<engine::Text> homeCountTxt;

    // Run-time.
    engine::Ref<engine::Text> currentCountText;
    engine::Ref<engine::Button> currentNextButton;
    float countingLeft = 0.0f;
    bool isStartCount = false;
    std::int32_t _unitIndex = 0, _lessonIndex = 0, _activityIndex = 0;
    bool firstEnd = false;
    std::int32_t gameCount = 0;

protected:
    void Update() override;

private:
    void Bind(engine::Button* button, void (RepeatPopup::*handler)());
    void DestroyRoot();
};
