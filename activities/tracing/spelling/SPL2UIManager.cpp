/*
 * Runs the panel sequences of a round as coroutines. AnimateWordPanel slides the slot row in and
 * then shows the tiles; once the word is complete, SetAnimateCharPanel takes the slots, presents
 * them one by one, then shows the picture and has the whole word spoken before calling back. The
 * slot list and the callback are kept in members, because the coroutines read them long after the
 * call has returned. ResetWordPanelPosition and HideWordImage undo the row's slide and the picture
 * for another round.
 */
#include "activities/tracing/spelling/SPL2UIManager.h"
#include "activities/tracing/spelling/SPL2GameManager.h"
#include "activities/tracing/spelling/SPL2SlotDrop.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/RDSoundController.h"
#include "learning/download/VideoDownloader.h"
#include "learning/video/SubTitleManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/UniversalPause.h"
#include "speech/tts/TtsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kPanelSeconds = 0.5f;
constexpr float kTilesDelay = 0.5f;
constexpr float kLettersDelay = 0.5f;
constexpr float kLetterDelay = 0.5f;
constexpr float kLetterSeconds = 0.15f;
constexpr float kWordDelay = 0.5f;
constexpr std::int32_t kSheetCells = 2;
constexpr std::int32_t kSheetFrameMs = 200;
constexpr std::int32_t kEndless = -1;

// Moves the transform from where it is to `to`, linearly over `seconds`.
engine::IEnumerator Glide(engine::Ref<engine::Transform> moved, engine::Vector3 to, float seconds) {
    if (!moved) co_return;
    const engine::Vector3 from = moved->position();
    // Named first: a capturing lambda made inside the awaited expression is destroyed twice by GCC 12.
    auto step = [moved, from, to](float t) {
        if (moved) moved->position(engine::Vector3::Lerp(from, to, t));
    };
    co_await ActivityFrame::Fade(seconds, step, nullptr);
}

} // namespace

void SPL2UIManager::Start() {
    if (auto* subtitles = SubTitleManager::Instance()) subtitles->HideSubtitleButton();
    // With a live and ready downloader the pause events are left as they are; otherwise the first
    // one hides the pause and loads the learning path.
    if (VideoDownloader::IsLive() && VideoDownloader::Instance()->IsReady()) return;
    if (UniversalPause* pause = UniversalPause::Instance())
        pause->SetEvent(
            [] {
                if (auto* shown = UniversalPause::Instance()) shown->Hide();
                if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
            },
            nullptr, nullptr);
}

void SPL2UIManager::AnimateWordPanel() { StartCoroutine(SlideWordPanel()); }

// Input stays blocked for about one second, 0.5 for the glide and 0.5 of waiting. If the row or
// its goal is missing, the glide is skipped but the tiles still appear.
engine::IEnumerator SPL2UIManager::SlideWordPanel() {
    if (blockPanel) blockPanel->SetActive(true);
    if (wordPanel && centerPointTopPanel)
        co_await Glide(engine::Ref<engine::Transform>(wordPanel.get()), centerPointTopPanel->position(), kPanelSeconds);
    co_await engine::WaitForSeconds(kTilesDelay);
    if (blockPanel) blockPanel->SetActive(false);
    if (botPanel) botPanel->SetActive(true);
}

// Restores only the position; whether the row is shown is left alone, though SetAnimateCharPanel
// hides it.
void SPL2UIManager::ResetWordPanelPosition() {
    if (wordPanel && startPointTopPanel) wordPanel->position(startPointTopPanel->position());
}

void SPL2UIManager::SetAnimateCharPanel(std::vector<engine::Ref<SPL2SlotDrop>> slots, std::function<void()> callback) {
    tempCharList = std::move(slots);
    animateCallback = std::move(callback);
    // The slots leave the row, which hides, and are presented on the top panel.
    for (auto& slot : tempCharList)
        if (slot && topPanel) slot->transform()->SetParent(topPanel->transform(), true);
    // The slots must have left by now, or they would vanish with the row. They were moved with
    // their world positions kept, so nothing jumps.
    if (wordPanel) wordPanel->gameObject()->SetActive(false);
    StartCoroutine(PresentLetters());
}

// Letters follow one another, each taking about 0.5 + 0.15 seconds. A four-letter word thus
// reaches SetPhonicWord after roughly 0.5 + 4 x 0.65 + 0.5 = 3.6 seconds. The music is lowered
// before the word is spoken.
engine::IEnumerator SPL2UIManager::PresentLetters() {
    co_await engine::WaitForSeconds(kLettersDelay);
    for (std::size_t i = 0; i < tempCharList.size(); ++i) co_await PlayAnimateChar(i);
    SoundManager::Instance()->LowMusicVolume();
    co_await engine::WaitForSeconds(kWordDelay);
    SetPhonicWord();
}

engine::IEnumerator SPL2UIManager::PlayAnimateChar(std::size_t index) {
    SPL2SlotDrop* slot = tempCharList[index].get();
    if (!slot) co_return;
    if (slot->text) TtsManager::Instance()->Speak(slot->text->text());
    co_await engine::WaitForSeconds(kLetterDelay);
    const engine::Vector3 at = slot->transform()->position();
    const float height = centerPointTopPanel ? centerPointTopPanel->position().y : at.y;
    // Only the height changes while x is kept, so the letters stay side by side.
    co_await Glide(engine::Ref<engine::Transform>(slot->transform()), {at.x, height, 0.0f}, kLetterSeconds);
    if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound("Swipe");
}

void SPL2UIManager::SetPhonicWord() {
    if (centerParticle) centerParticle->Play();
    if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound("celebrate");
    WordImageSheet();
    for (auto& slot : tempCharList)
        if (slot && slot->text) slot->text->color(colorWord);
    if (!gameManager) return;
    SPL2GameManager* manager = gameManager.get();
    // The manager's index is taken to be one past the finished word already, hence the step back.
    const std::int32_t word = manager->WordIndex() - 1;
    // Speech can outlast this component, so the callback is bound to it. Without a game manager
    // neither the speech nor the callback takes place.
    TtsManager::Instance()->SpeakOnce(manager->GetCurrentWord(word), manager->GetVoiceNameCard(word), 0,
                                      engine::BindTo(this, [this] {
                                          if (animateCallback) animateCallback();
                                      }));
}

void SPL2UIManager::WordImageSheet() {
    if (!wordImage || !gameManager) return;
    const std::shared_ptr<engine::Sprite> picture = gameManager->CurrentPicture();
    wordImage->sprite(picture);
    if (gameManager->CurrentIsSheet() && picture) {
        // One animator is added on demand and reused until HideWordImage destroys it. Four frames
        // of 200 ms make a loop of 0.8 seconds.
        if (!imageSpriteAnimate) imageSpriteAnimate = wordImage->gameObject()->AddComponent<SpriteAnimate>();
        imageSpriteAnimate->Setup(wordImage.get(), SpriteSlice::Slice(*picture, kSheetCells, kSheetCells, 0, 0, 0),
                                  kSheetFrameMs, kEndless, false, false);
    }
    if (wordImageBox) wordImageBox->SetActive(true);
    if (imageSpriteAnimate) imageSpriteAnimate->PlayAnimate();
}

void SPL2UIManager::HideWordImage() {
    if (wordImageBox) wordImageBox->SetActive(false);
    if (imageSpriteAnimate) {
        engine::Object::Destroy(imageSpriteAnimate.get());
        // Clearing the reference matters: WordImageSheet plays whatever animator is still held,
        // even when the next picture is not a sheet.
        imageSpriteAnimate = nullptr;
    }
}
