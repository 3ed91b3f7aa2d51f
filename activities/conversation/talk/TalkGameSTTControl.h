#pragma once
#include "speechscreens/buttons/SttButtonEvent.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

class SttButtonV2;

// The speak button of the repeat-after-me game: it slides up, records the
// child saying the word, slides down and reports the word's score (0-100).
class TalkGameSTTControl : public engine::MonoBehaviour {
public:
    static constexpr float kHiddenY = -100.0f;
    static constexpr float kShownY = 88.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kRecordAfter = 1.0f;
    static constexpr float kSlideDownAfter = 0.5f;

    engine::Ref<SttButtonV2> sttButton;
    std::function<void(float)> OnGetPercentWord;
    std::vector<std::string> currentWord;

    void StartMicGame(SttButtonEvent::Mode mode, std::vector<std::string> word, std::function<void(float)> percent);
    void MicPopup(float moveDuration);
    void EndMicPopup(std::function<void()> then);

private:
    void OnVerified(const SttButtonEvent::VerificationResponse& response);
};
