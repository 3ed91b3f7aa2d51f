#include "playroom/world/CountDown.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Above the room and its panels, below the shared overlays' dialogs.
constexpr int kSortingOrder = 90;
constexpr QuorUI::RectLayout kNumber = QuorUI::At({0.0f, 0.0f}, {600.0f, 300.0f});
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
    countDown->StartCoroutine(countDown->Counting(std::move(callback)));
}

engine::IEnumerator CountDown::Counting(std::function<void()> callback) {
    for (int i = kFirst; i > 0; --i) {
        if (number) number->text(std::to_string(i));
        PlayNamed("Switch");
        co_await engine::WaitForSeconds(kStepSeconds);
    }
    if (number) number->text("Start!");
    PlayNamed("Open_Game");
    co_await engine::WaitForSeconds(kStepSeconds);
    engine::Object::Destroy(gameObject());
    QuorSafetyAction::SafeInvoke(callback);
}
