/*
 * Turns a click on a skill's use button into a run of that skill and switches its buttons and icon
 * on and off. A free use goes straight to Use; a paid one asks the wallet first and, in the
 * wallet's callback, runs Buy and then Use. Subclasses supply the effect and the answers to
 * Usable, PaidOnUse and GreysButton, while the manager charges the price and runs the coin
 * animation.
 */
#include "playroom/games/soccer/SoccerSkill.h"
#include "playroom/games/soccer/SoccerGameManager.h"

#include "playroom/games/frame/ButtonManager.h"
#include "playroom/games/frame/CoolDownTimer.h"
#include "playroom/games/frame/PlayroomGameFrame.h"
#include "playroom/games/frame/SkillPurchase.h"

#include "learning/Wallet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void Tint(engine::Button* button, engine::Color colour) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color(colour);
}

} // namespace

void SoccerSkill::Start() {
    if (skillBtn) skillBtn->onClick().AddListener(this, [this] { Clicked(); });
    if (textPrice) textPrice->text(std::to_string(price));
}

bool SoccerSkill::PaidOnUse() const { return !PlayroomGameFrame::SchoolMode(); }

// The wallet's balance, not the label's number, decides; a skill out of stock is not used.
void SoccerSkill::Clicked() {
    // Subclasses also reach this through public methods such as SpeedUp, so the button's state is
    // checked here too.
    if (!Usable() || (skillBtn && !skillBtn->interactable())) return;
    if (!PaidOnUse()) return Use();
    Wallet::Instance()->Jewel(engine::BindTo(this, [this](std::uint32_t balance) {
        if (balance < static_cast<std::uint32_t>(price)) return;
        // Buy comes first because it can re-enable the button, which the AllDisable in Use then
        // switches off again.
        Buy();
        Use();
    }));
}

void SoccerSkill::Buy() {
    if (!manager) return;
    engine::GameObject* coin = SkillPurchase::CoinTarget(coinIcon, buyBtn.get());
    // The leading zero keeps stoi from throwing on an empty label: "" gives 0 and "25" gives 25.
    // This number sets the coins shown, while the charge below is price.
    const std::int32_t count = textPrice ? std::stoi("0" + textPrice->text()) : price;
    manager->StartCoroutine(
        manager->CoinAnim(count, coin, buyBtn ? buyBtn->GetComponent<engine::Animator>() : nullptr));
    manager->BuySkill(price);
    manager->BuyEnable(iconSkill.get(), skillBtn.get());
}

void SoccerSkill::SkillDisable() {
    if (btnMng) btnMng->BtnDisable();
    if (GreysButton()) Tint(skillBtn.get(), kGrey);
    if (iconSkill) iconSkill->color(kGrey);
    if (skillBtn) skillBtn->interactable(false);
}

void SoccerSkill::SkillEnable() {
    if (btnMng) btnMng->BtnEnable();
    if (GreysButton()) Tint(skillBtn.get(), engine::Color::white());
    if (iconSkill) iconSkill->color(engine::Color::white());
    if (skillBtn) skillBtn->interactable(true);
}

// With GreysButton false the use button stays clickable, so slow-downs already in stock can be
// used on a low balance.
void SoccerSkill::BuyDisable() {
    if (buyBtn) buyBtn->interactable(false);
    if (textPrice) textPrice->color(kRed);
    if (!GreysButton()) return;
    if (skillBtn) skillBtn->interactable(false);
    Tint(skillBtn.get(), kGrey);
    if (iconSkill) iconSkill->color(kGrey);
}

void SoccerSkill::BuyEnable() {
    if (buyBtn) buyBtn->interactable(true);
    if (!GreysButton()) return;
    if (skillBtn) skillBtn->interactable(true);
    Tint(skillBtn.get(), engine::Color::white());
    if (iconSkill) iconSkill->color(engine::Color::white());
}
