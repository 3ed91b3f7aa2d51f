#include "activities/tracing/hideandseek/HideAndSeekPanel.h"
#include "activities/tracing/hideandseek/HideAndSeekManager.h"

#include "playroom/world/CountDown.h"

#include "foundation/files/Services.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/OwnerBound.h"
#include "engine/text/Clock.h"
#include "engine/ui/Button.h"

namespace HideAndSeek {

std::string HideAndSeekPanel::Today() { return engine::Clock::Today().ToString(); }

// The button shows unless today's hunt is done; a record of another day
// starts the new day open.
void HideAndSeekPanel::Start() {
    if (playButton) playButton->onClick().AddListener([this] { PlayGame(); });
    const std::string today = Today();
    auto record = Quor::Services::ReadJson<HideAndSeekGameData>(kRecordName, kRecordFolder);
    if (record && record->checkIn == today) {
        if (playButton) playButton->gameObject()->SetActive(!record->isPlay);
        return;
    }
    if (playButton) playButton->gameObject()->SetActive(true);
    Quor::Services::WriteJson(HideAndSeekGameData{today, false}, kRecordName, kRecordFolder);
}

void HideAndSeekPanel::PlayGame() {
    if (inputBlocker) inputBlocker->SetActive(true);
    if (playButton) playButton->gameObject()->SetActive(false);
    const std::string intro = hideAndSeekManager ? hideAndSeekManager->messageIntro : std::string();
    // The countdown runs also when the panel has left; only the start after it is the panel's.
    const auto start = engine::BindTo(this, [this] {
        if (hideAndSeekManager) hideAndSeekManager->StartGame();
        if (hintPanel) hintPanel->SetActive(true);
        if (inputBlocker) inputBlocker->SetActive(false);
    });
    TtsManager::Instance()->Speak(intro, [start] { CountDown::Run(start); });
}

void HideAndSeekPanel::SaveHideAndSeekData() {
    Quor::Services::WriteJson(HideAndSeekGameData{Today(), true}, kRecordName, kRecordFolder);
}

void HideAndSeekPanel::EndGameEnable() {
    if (hintPanel) hintPanel->SetActive(false);
}

} // namespace HideAndSeek
