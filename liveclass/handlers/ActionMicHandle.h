#pragma once
#include "seams/liveclass/LiveActionRecords.h"

#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace LiveClass {

// The teacher's speaking task ("popup_mic"): the speak button slides up for one word, and the
// score becomes stars, the result popup and the answer sent to the class.
class ActionMicHandle : public engine::MonoBehaviour {
public:
    using VerificationResponse = SttButtonEvent::VerificationResponse;

    engine::Ref<SttButtonV2> sttButton;
    std::string refWord;

    void PopupMic(const ActionMicrophone& action);
    void StartRecord(const std::string& word, const std::optional<std::string>& duration);
    void OnSpeakFinished(const VerificationResponse& res);
    // The stars, sound, popup and answer of a score (0 to 1) for `refWord`.
    void ScoreFinished(float percent);
    void Dispose() { refWord.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindButton();
};

} // namespace LiveClass
