/*
 * Carries one reading attempt from the speak button's events to the stars. OnSpeakStart locks the
 * reader, sets the reference text and lowers the music; the finish listener gives back the
 * narration button and the volume, then OnSpeakFinish colours the words and awards the stars. Each
 * way out of OnSpeakFinish leads to AfterStars, directly or through the popup's callback, and that
 * unlocks the reader.
 */
#include "stories/books/ReadAloudController.h"
#include "stories/books/Book.h"
#include "stories/books/BookController.h"
#include "stories/books/TTSController.h"

#include "learning/ResultStarReward.h"
#include "speech/recognition/SttManager.h"
#include "speechscreens/buttons/SttButton.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace ESL {

namespace {

// Removed from the reference the service hears: @ , . " ; … and '.
constexpr std::array<std::string_view, 7> kDropped = {"@", ",", ".", "\"", ";", "\xE2\x80\xA6", "'"};

std::string WithoutPunctuation(std::string text) {
    // After an erase the search resumes at the same position, where the following text has moved
    // up, so neighbouring marks go too: "a,,b" becomes "ab". The ellipsis is three bytes long,
    // hence erasing mark.size() and not one character.
    for (std::string_view mark : kDropped)
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
    return text;
}

// The limits belong to the better colour: 49.0 is already orange and 80.0 already green, while
// 48.9 is red.
const char* ColourOf(double score) {
    if (score < 49.0) return "<color=red>";
    if (score < 80.0) return "<color=#F28500>";
    return "<color=green>";
}

// Keeps empty pieces: two spaces in a row give an empty word between them, and an empty text gives
// one empty word, so the result always has at least one entry.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', start)) {
        words.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    words.push_back(text.substr(start));
    return words;
}

void ShowPause(bool shown) {
    if (UniversalPause* pause = UniversalPause::Instance()) {
        if (shown) pause->Show();
        else pause->Hide();
    }
}

} // namespace

void ReadAloudController::Start() {
    if (!bookScript) bookScript = engine::Ref<Book>(FindObjectOfType<Book>());
    // A first value, so that the finish listener has a volume to restore even if no attempt has
    // stored one.
    if (SoundManager* sound = SoundManager::Instance()) lastSoundVolume = sound->GameMusicVolum();
    if (!sttButton) return;
    sttButton->OnSpeakStart.Add(this, [this] { OnSpeakStart(); });
    sttButton->OnSpeakFinisedArray.Add(this, [this](std::vector<std::string> texts) {
        // Undone here and not in AfterStars, so a direct call of OnSpeakFinish leaves the
        // narration button and the music as they are.
        if (ttSController) ttSController->SetBtnSpeak(true);
        if (SoundManager* sound = SoundManager::Instance()) sound->GameMusicVolum(lastSoundVolume);
        OnSpeakFinish(texts);
    });
}

// While the narration plays the button neither records nor takes a touch.
void ReadAloudController::SetBtnRecord(bool waitEndSpeak) {
    if (sttButton) sttButton->isEnable = waitEndSpeak;
    if (!sTTCanvasGroup) return;
    sTTCanvasGroup->alpha(waitEndSpeak ? 1.0f : 0.5f);
    sTTCanvasGroup->blocksRaycasts(waitEndSpeak);
}

void ReadAloudController::SetRefText() {
    // Both forms are kept: the service is given the stripped one, the page shows the one with its
    // punctuation.
    fullRefText = bookScript ? bookScript->GetCurrentText() : std::string{};
    refText = WithoutPunctuation(fullRefText);
    if (sttButton) sttButton->SetReferenceTexts({refText});
}

void ReadAloudController::OnSpeakStart() {
    if (blockingPanel) blockingPanel->SetActive(true);
    if (ttSController) ttSController->SetBtnSpeak(false);
    ShowPause(false);
    if (bookScript) bookScript->ActiveBtn(false);
    SetRefText();
    if (SoundManager* sound = SoundManager::Instance()) {
        // Read before the music is lowered; the other way round, the finish would restore the
        // lowered volume.
        lastSoundVolume = sound->GameMusicVolum();
        sound->LowMusicVolume();
    }
}

std::string ReadAloudController::ColourWords(const std::string& text, const std::vector<WordBreakDown>& breakdown) {
    const std::vector<std::string> words = SplitAtSpaces(text);
    std::string shown;
    // Words and scores are paired by position alone. With five words and three scores, the first
    // three words are shown.
    const std::size_t count = std::min(words.size(), breakdown.size());
    for (std::size_t i = 0; i < count; ++i)
        shown += std::string(ColourOf(breakdown[i].quality_score)) + words[i] + "</color> ";
    return shown;
}

void ReadAloudController::OnSpeakFinish(const std::vector<std::string>& texts) {
    (void)texts;
    SttManager* stt = SttManager::Instance();
    // Without an assessment there is nothing to colour or count.
    if (!stt || !stt->ResponseData() || stt->ResponseData()->results.empty()) {
        // The reader was locked when the attempt began, so this early exit has to unlock it as
        // well.
        AfterStars();
        return;
    }
    const float percent = stt->GetPercentVerification(refText);
    const auto& breakdown = stt->ResponseData()->results.front().word_breakdown;
    const std::string coloured = ColourWords(fullRefText, breakdown);
    engine::Debug::Log("[ReadAloud] " + coloured);
    if (bookScript && bookScript->bookText) bookScript->bookText->text(coloured);
    const int stars = ResultStarReward::GetStarCount(percent);
    // The stars are counted before the popup is made, so they don't depend on it being shown.
    if (stars > 0 && bc) bc->IncreaseStar(stars);
    if (bc) bc->NextBlink();
    stt->SaveSound(refText);

    ResultStarReward* popup = nullptr;
    if (const auto made = engine::Resources::Load<engine::ObjectTemplate>(kStarPopup))
        if (engine::GameObject* shown = engine::Object::Instantiate(made, transform()->root()))
            popup = shown->GetComponent<ResultStarReward>();
    // Without a popup no callback would come, and the blocking panel would stay in front of the
    // reader.
    if (!popup) return AfterStars();
    popup->Show(percent, engine::BindTo(this, [this](bool) { AfterStars(); }));
}

void ReadAloudController::AfterStars() {
    if (blockingPanel) blockingPanel->SetActive(false);
    ShowPause(true);
    if (bookScript) bookScript->ActiveBtn(true);
}

} // namespace ESL
