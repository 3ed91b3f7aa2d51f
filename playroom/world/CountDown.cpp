/*
 * Plays a countdown over the current scene. Run takes the countdown it finds there, or builds a
 * canvas with a backdrop, a number and a start picture, and starts the coroutine on it. The
 * coroutine counts the object's own countdownTime down, shows the start as text or picture, hides
 * both and calls back last. The parts are built inactive, and the coroutine switches them on and
 * off as it goes.
 */
#include "playroom/world/CountDown.h"

#include "backend/localization/LocalizationService.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Above the room and its panels, below the shared overlays' dialogs.
constexpr int kSortingOrder = 90;
constexpr QuorUI::RectLayout kNumber = QuorUI::At({0.0f, 0.0f}, {600.0f, 300.0f});
constexpr QuorUI::RectLayout kStart = QuorUI::At({0.0f, 0.0f}, {420.0f, 420.0f});
constexpr int kFontSize = 160;
// The backdrop dims the scene behind the numbers; taps still reach it.
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.5f};

// Without a sound manager the countdown runs on silently.
void PlayNamed(const std::string& key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}

// Switches the part's whole object; a part that isn't set is skipped.
void Show(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

CountDown* Build() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("CountDown", kSortingOrder);
    // The component sits on the canvas's own object, so activating that object in CountdownToStart
    // brings up the canvas with its parts.
    auto* countDown = canvas->gameObject()->AddComponent<CountDown>();
    engine::Image* backdrop = QuorUI::MakeImage("Alpha", canvas->transform(), QuorUI::Fill());
    backdrop->color(kBackdrop);
    backdrop->raycastTarget(false);
    backdrop->gameObject()->SetActive(false);
    countDown->alpha = backdrop->gameObject();
    engine::Text* text = QuorUI::MakeText("Number", canvas->transform(), kNumber);
    text->fontSize(kFontSize);
    text->alignment(engine::TextAnchor::MiddleCenter);
    text->raycastTarget(false);
    text->gameObject()->SetActive(false);
    countDown->countDownDisplayNumber = text;
    engine::Image* start = QuorUI::MakeImage("Start", canvas->transform(), kStart);
    start->raycastTarget(false);
    start->gameObject()->SetActive(false);
    countDown->countdownwDisplayStart = start;
    countDown->countdownImgstartChinese = engine::Resources::Load<engine::Sprite>(CountDown::kStartPictureChinese);
    return countDown;
}

} // namespace

CountDown* CountDown::InScene() {
    if (auto* found = engine::Object::FindObjectOfType<CountDown>()) return found;
    return Build();
}

void CountDown::Run(std::function<void()> callback) {
    CountDown* countDown = InScene();
    // The callback is moved into the coroutine's by-value parameter, which keeps it alive across
    // the waits after Run has returned.
    countDown->StartCoroutine(countDown->CountdownToStart(std::move(callback)));
}

bool CountDown::ShowsChineseStart() {
    return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode() ||
           Localization::LocalizationService::Localization() == "ChineseSimplified";
}

engine::IEnumerator CountDown::CountdownToStart(std::function<void()> callback) {
    gameObject()->SetActive(true);
    if (alpha) alpha->SetActive(true);
    Show(countDownDisplayNumber.get(), true);
    // With countdownTime at 3 this shows 3, 2 and 1 for a second each and leaves 0, so the start
    // comes after 3 seconds and the callback after 4. A value below 1 goes straight to the start.
    while (countdownTime >= 1) {
        if (countDownDisplayNumber) countDownDisplayNumber->text(std::to_string(countdownTime));
        PlayNamed(countDown);
        co_await engine::WaitForSeconds(kStepSeconds);
        --countdownTime;
    }
    // The start is the text in place of the number, or the Chinese start picture.
    const bool chinese = ShowsChineseStart();
    // The choice is read once, after the numbers, so text and picture can't both show even if the
    // language changes during the last second.
    if (countDownDisplayNumber) countDownDisplayNumber->text(chinese ? "" : "Start!");
    Show(countDownDisplayNumber.get(), !chinese);
    if (countdownwDisplayStart) countdownwDisplayStart->sprite(countdownImgstartChinese);
    Show(countdownwDisplayStart.get(), chinese);
    PlayNamed(startSFX);
    // The dimming ends as the start appears, so the scene is already at full brightness during
    // that last second.
    if (alpha) alpha->SetActive(false);
    co_await engine::WaitForSeconds(kStepSeconds);
    // Both are hidden whichever was shown, and before the callback, so what it starts doesn't run
    // beneath a leftover start.
    Show(countDownDisplayNumber.get(), false);
    Show(countdownwDisplayStart.get(), false);
    QuorSafetyAction::SafeInvoke(callback);
}
