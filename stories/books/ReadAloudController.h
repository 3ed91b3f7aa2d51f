#pragma once
#include "speech/recognition/VerificationResponse.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class SttButton;

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace ESL {

class Book;
class BookController;
class TTSController;

// The read-aloud check of a page: the child reads the page's text to the
// speak button, the assessment colours each word by its score, and the stars
// of the attempt go to the library. The text comparison it shares with the
// conversation games is STTController's.
class ReadAloudController : public engine::MonoBehaviour {
public:
    using WordBreakDown = TarnDevelopment::Plugins::AZSpeechRecognition::WordBreakDown;

    static constexpr const char* kStarPopup = "Popups/RewardStar";

    engine::Ref<TTSController> ttSController;
    engine::Ref<SttButton> sttButton;
    engine::Ref<Book> bookScript;
    engine::Ref<engine::CanvasGroup> sTTCanvasGroup;
    // In front of the reader from the start of an attempt until its stars are shown.
    engine::Ref<engine::GameObject> blockingPanel;
    engine::Ref<BookController> bc;
    std::string refText;     // the page text without punctuation
    std::string fullRefText; // the page text as written
    float lastSoundVolume = 1.0f;

    void SetBtnRecord(bool waitEndSpeak);
    void SetRefText();
    void OnSpeakFinish(const std::vector<std::string>& texts);

    // The page's words (split at single spaces) wrapped in the colour of their
    // scores: red below 49, orange below 80, green from 80; each followed by one
    // space. Words past the breakdown are left out, entries past the words too.
    static std::string ColourWords(const std::string& text, const std::vector<WordBreakDown>& breakdown);

protected:
    void Start() override;

private:
    void OnSpeakStart();
    void AfterStars();
};

} // namespace ESL
