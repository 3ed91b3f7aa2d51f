#include "activities/tracing/hideandseek/HideAndSeekPanel.h"
#include "activities/tracing/hideandseek/HideAndSeekManager.h"

#include "playroom/world/CountDown.h"

#include "foundation/files/Services.h"
#include "speech/tts/TtsManager.h"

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
    engine::Ref<HideAndSeekPanel> self(this);
    TtsManager::Instance()->Speak(intro, [self] {
        CountDown::CountdownToStart([self] {
            if (!self) return;
            if (self->hideAndSeekManager) self->hideAndSeekManager->StartGame();
            if (self->hintPanel) self->hintPanel->SetActive(true);
            if (self->inputBlocker) self->inputBlocker->SetActive(false);
        });
    });
}

void HideAndSeekPanel::SaveHideAndSeekData() {
    Quor::Services::WriteJson(HideAndSeekGameData{Today(), true}, kRecordName, kRecordFolder);
}

void HideAndSeekPanel::EndGameEnable() {
    if (hintPanel) hintPanel->SetActive(false);
}

} // namespace HideAndSeek
