/*
 * Converts stars to gems as soon as the panel is shown: Show calls Setup, which fixes the start
 * and end counts, starts the count and settles both balances. AnimationProcess merely paints the
 * numbers in between, so confirming early loses nothing.
 */
#include "liveclass/panels/ConvertStarPanel.h"

#include "liveclass/control/LiveDataControl.h"

#include "foundation/utility/Tween.h"
#include "learning/Wallet.h"

#include "engine/core/OwnerBound.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace LiveClass {
namespace {

// The count p of the way from `from` to `to`, cut to a whole number.
std::int32_t Between(std::int32_t from, std::int32_t to, float p) {
    return static_cast<std::int32_t>(static_cast<float>(from) + static_cast<float>(to - from) * p);
}

} // namespace

void ConvertStarPanel::Start() {
    if (confirmBtn)
        confirmBtn->onClick().AddListener(this, [this] {
            SoundClick("Click");
            Submit();
        });
}

void ConvertStarPanel::Show() {
    SubmitPanel::Show();
    Setup();
}

void ConvertStarPanel::Setup() {
    LiveDataControl* data = LiveDataControl::Instance();
    // With 37 stars, gemNumB is 3 and starNumB 7, so 30 stars are taken off below. The count is
    // read before DecreaseStar, as the texts start from the old amount.
    starNumA = data->StarAmount();
    gemNumA = 0;
    gemNumB = starNumA / CONVERTRATE;
    starNumB = starNumA % CONVERTRATE;
    if (starText) starText->text(std::to_string(starNumA));
    if (gemText) gemText->text("0");
    Quor::Tween::Float(engine::BindTo(this, [this](float prg) { AnimationProcess(prg); }), 0.0f, 1.0f, kCountSeconds,
                       0.0f, EasingType::Linear, {});
    if (anim) anim->SetTrigger(kIsPlay);
    data->DecreaseStar(starNumA - starNumB);
    if (Wallet* wallet = Wallet::Instance()) wallet->IncreaseJewel(static_cast<std::uint32_t>(gemNumB));
}

void ConvertStarPanel::AnimationProcess(float prg) {
    // The clamp holds the texts within their end counts. Halfway from 37 stars to 7 they read 22
    // stars and 1 gem, 1.5 being cut.
    const float p = std::clamp(prg, 0.0f, 1.0f);
    if (gemText) gemText->text(std::to_string(Between(gemNumA, gemNumB, p)));
    if (starText) starText->text(std::to_string(Between(starNumA, starNumB, p)));
}

} // namespace LiveClass
