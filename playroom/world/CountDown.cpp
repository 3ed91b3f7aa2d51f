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

#include <string>

namespace {

// Above the room and its panels, below the shared overlays' dialogs.
constexpr int kSortingOrder = 90;
constexpr QuorUI::RectLayout kNumber = QuorUI::At({0.0f, 0.0f}, {600.0f, 300.0f});
constexpr QuorUI::RectLayout kStart = QuorUI::At({0.0f, 0.0f}, {420.0f, 420.0f});
constexpr int kFontSize = 160;
constexpr int kFirst = 3;

void PlayNamed(const std::string& key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}

} // namespace

void CountDown::CountdownToStart(std::function<void()> callback) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("CountDown", kSortingOrder);
    auto* countDown = canvas->gameObject()->AddComponent<CountDown>();
    engine::Text* text = QuorUI::MakeText("Number", canvas->transform(), kNumber);
    text->fontSize(kFontSize);
    text->alignment(engine::TextAnchor::MiddleCenter);
    text->raycastTarget(false);
    countDown->number = text;
    engine::Image* start = QuorUI::MakeImage("Start", canvas->transform(), kStart);
    start->raycastTarget(false);
    start->gameObject()->SetActive(false);
    countDown->start = start;
    countDown->StartCoroutine(countDown->Counting(std::move(callback)));
}

bool CountDown::ShowsChineseStart() {
    return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode() ||
           Localization::LocalizationService::Localization() == "ChineseSimplified";
}

engine::IEnumerator CountDown::Counting(std::function<void()> callback) {
    for (int i = kFirst; i > 0; --i) {
        if (number) number->text(std::to_string(i));
        PlayNamed("Switch");
        co_await engine::WaitForSeconds(kStepSeconds);
    }
    // The Chinese start is a picture of its own in place of the text.
    const bool chinese = ShowsChineseStart();
    if (number) number->text(chinese ? "" : "Start!");
    if (start && chinese) {
        start->sprite(engine::Resources::Load<engine::Sprite>(kStartPictureChinese));
        start->gameObject()->SetActive(true);
    }
    PlayNamed("Open_Game");
    co_await engine::WaitForSeconds(kStepSeconds);
    engine::Object::Destroy(gameObject());
    QuorSafetyAction::SafeInvoke(callback);
}
