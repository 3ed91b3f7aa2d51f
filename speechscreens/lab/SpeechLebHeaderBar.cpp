/*
 * Ties the speech game's header bar to the current stage and fills the texts of both title bars.
 * Stage changes arrive through OnStageChange, end in Shown and reach the animator only when the
 * state really flips. SetTag runs SetupMode first, so the school edition's hiding is applied again
 * with every new tag.
 */
#include "speechscreens/lab/SpeechLebHeaderBar.h"

#include "seams/school/WexaAnalytics.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"

namespace SpeechLeb {

void SpeechLebHeaderBar::Start() {
    DicVovodeGame* game = DicVovodeGame::Instance();
    if (!game) return;
    game->OnStageChange.Add(this, [this](DicVovodeGame::StageDictGame stage) { OnStageChange(stage); });
    // The event reports only later changes, so the stage already running is applied once by hand.
    OnStageChange(game->stageGame);
}

void SpeechLebHeaderBar::OnStageChange(DicVovodeGame::StageDictGame stage) {
    // During an assignment the bar is neither shown nor hidden; it keeps the state it had.
    if (WEXA::WexaAssignment::AssignmentMode()) return;
    if (stage == DicVovodeGame::StageDictGame::Main || stage == DicVovodeGame::StageDictGame::EndGame) Show();
    else Hide();
}

void SpeechLebHeaderBar::Show() { Shown(true); }

void SpeechLebHeaderBar::Hide() { Shown(false); }

void SpeechLebHeaderBar::Shown(bool value) {
    // isShow starts false, so a first Hide never reaches the animator.
    if (isShow == value) return;
    isShow = value;
    if (anim) anim->SetBool("isShow", value);
}

void SpeechLebHeaderBar::SetText(const std::string& message) {
    if (nameText) nameText->text(message);
}

void SpeechLebHeaderBar::SetHeadDailyText(bool isActiveDaily) {
    if (!isActiveDaily) return SetText(StringExtension::Translate("speech_lab_title"));
    if (calendarImage) calendarImage->SetActive(true);
    SetText("Daily practice");
}

void SpeechLebGamePanel::SetupMode() {
    if (!LocalDataPlayer::ActiveWexa()) return;
    if (symbolObject) symbolObject->SetActive(false);
    if (tagText) tagText->gameObject()->SetActive(false);
}

void SpeechLebGamePanel::SetTag(const std::string& tagName) {
    SetupMode();
    if (tagText) tagText->text(tagName.empty() ? StringExtension::Translate(TAG_EMPTY) : tagName);
}

} // namespace SpeechLeb
