/*
 * Books the exchange of stars for gems in one go while the texts are still counting. Show stores
 * the continuation and runs Setup, which reads the stars, starts the count and changes both
 * balances; AnimationProcess draws one moment of that count. Confirming calls Hide, which runs the
 * continuation.
 */
#include "stories/books/BookConvertStarPanel.h"
#include "stories/books/BookController.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/Tween.h"
#include "learning/Wallet.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ESL {

void BookConvertStarPanel::Start() {
    if (confirmBtn)
        confirmBtn->onClick().AddListener(this, [this] {
            QuorUI::PlayNamedSound("Click");
            Hide();
            OnSubmit.Invoke();
        });
}

void BookConvertStarPanel::Show(std::function<void()> callback) {
    onEndEvent = std::move(callback);
    QuorUI::PlayNamedSound("Select");
    gameObject()->SetActive(true);
    Setup();
}

// Taking the continuation also empties onEndEvent, so closing again does not run the same one
// twice.
void BookConvertStarPanel::Hide() {
    // The continuation is taken first: it may show the panel again.
    std::function<void()> end = std::exchange(onEndEvent, {});
    QuorSafetyAction::SafeInvoke(end);
    gameObject()->SetActive(false);
}

void BookConvertStarPanel::Setup() {
    starNumA = bc ? bc->StarAmount : 0;
    gemNumA = 0;
    // With 23 stars this gives 2 gems and 3 stars left, and 23 - 3 = 20 stars are taken below.
    gemNumB = starNumA / kConvertRate;
    starNumB = starNumA % kConvertRate;
    engine::Debug::Log("[BookConvertStarPanel] " + std::to_string(starNumA) + " stars: " + std::to_string(gemNumB) +
                       " gems, " + std::to_string(starNumB) + " stars left");
    AnimationProcess(0.0f);
    Quor::Tween::Float(engine::BindTo(this, [this](float prg) { AnimationProcess(prg); }), 0.0f, 1.0f, kCountSeconds,
                       0.0f, EasingType::Linear, {});
    if (anim) anim->SetTrigger(kIsPlay);
    // StarAmount changes only after starNumA was read from it, and the amounts booked do not
    // depend on the count reaching its end.
    if (bc) bc->DecreaseStar(starNumA - starNumB);
    if (Wallet* wallet = Wallet::Instance()) wallet->IncreaseJewel(static_cast<std::uint32_t>(gemNumB));
}

void BookConvertStarPanel::AnimationProcess(float prg) {
    const float p = std::clamp(prg, 0.0f, 1.0f);
    // Halfway from 23 stars to 3, the texts show 23 + 0.5 * (3 - 23) = 13 stars and 1 of 2 gems.
    // Fractions are cut off, so the second gem appears only at 1.
    if (starText)
        starText->text(std::to_string(
            static_cast<std::int32_t>(static_cast<float>(starNumA) + p * static_cast<float>(starNumB - starNumA))));
    if (gemText)
        gemText->text(std::to_string(
            static_cast<std::int32_t>(static_cast<float>(gemNumA) + p * static_cast<float>(gemNumB - gemNumA))));
}

} // namespace ESL
