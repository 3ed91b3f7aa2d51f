/*
 * Turns slider steps into playback speeds and hides the slider once countTime, refilled by each
 * touch, runs out in Update.
 */
#include "learning/video/AdjustSpeedVideo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <sstream>

std::string AdjustSpeedVideo::SpeedLabel(float speed) {
    std::ostringstream text;
    text << speed << "x";
    return text.str();
}

void AdjustSpeedVideo::Awake() {
    if (m_btn)
        m_btn->onClick().AddListener(this, [this] {
            if (slider) slider->gameObject()->SetActive(true);
            countTime = coolDown;
        });
    if (slider) slider->onValueChanged().AddListener(this, [this](float step) { OnStep(step); });
}

void AdjustSpeedVideo::OnStep(float step) {
    // Rounds, then clamps to the table: 3.6 gives index 4 and "2x", -1 gives index 0 and "0.5x".
    const auto index = static_cast<std::size_t>(std::clamp(std::lround(step), 0L, static_cast<long>(speeds.size() - 1)));
    onValueChanged.Invoke(speeds[index]);
    countTime = coolDown;
    if (m_text) m_text->text(SpeedLabel(speeds[index]));
}

void AdjustSpeedVideo::Update() {
    // Zero means idle, so the slider is hidden once per countdown.
    if (countTime <= 0.0f) return;
    countTime -= engine::Time::deltaTime();
    if (countTime <= 0.0f && slider) slider->gameObject()->SetActive(false);
}
