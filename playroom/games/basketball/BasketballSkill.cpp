/*
 * A click asks the wallet for its balance, and when the answer covers the price the skill is paid
 * for, starts the cool-down clock, has the manager switch the skill buttons off and then takes
 * effect. The enable and disable methods work the other way round: the manager calls them to set
 * the button's state together with its colours.
 */
#include "playroom/games/basketball/BasketballSkill.h"
#include "playroom/games/basketball/BasketballGameManager.h"

#include "playroom/games/frame/ButtonManager.h"
#include "playroom/games/frame/CoolDownTimer.h"
#include "playroom/games/frame/SkillPurchase.h"

#include "learning/Wallet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/components/Animator.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Basketball {
namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void BasketballSkill::Start() {
    if (skillBtn) skillBtn->onClick().AddListener(this, [this] { Clicked(); });
    if (textPrice) textPrice->text(std::to_string(price));
}

// The wallet's balance decides, not the label, which the coin animation counts down.
void BasketballSkill::Clicked() {
    if (skillBtn && !skillBtn->interactable()) return;
    Wallet::Instance()->Jewel(engine::BindTo(this, [this](std::uint32_t balance) {
        // The balance comes through a callback, so the button is tested again: of two clicks
        // waiting for an answer, the first switches it off and the second stops here. With a price
        // of 5, a balance of 5 buys and 4 does not.
        if (balance < static_cast<std::uint32_t>(price) || (skillBtn && !skillBtn->interactable())) return;
        Use();
    }));
}

void BasketballSkill::Use() {
    // Virtual, so a skill can add to the payment, as BonusTime does.
    Buy();
    ButtonManager::AmountDecrease(amount.get());
    if (coolDownTimer) coolDownTimer->StartCoolDown(groupCD.get(), duration);
    if (manager) manager->AllDisable();
    Effect();
}

void BasketballSkill::Buy() {
    if (!manager) return;
    engine::GameObject* coin = SkillPurchase::CoinTarget(coinIcon, buyBtn.get());
    // The label sets only how many coins fly, and 0 if it holds no number; the wallet is charged
    // the price field.
    const std::int32_t count = textPrice ? engine::TryParseInt32(textPrice->text()).value_or(0) : price;
    manager->StartCoroutine(
        manager->CoinAnim(count, coin, buyBtn ? buyBtn->GetComponent<engine::Animator>() : nullptr));
    manager->BuySkill(price);
}

void BasketballSkill::Colour(bool white) {
    const engine::Color colour = white ? engine::Color::white() : kGrey;
    if (skillBtn)
        if (auto* image = skillBtn->GetComponent<engine::Image>()) image->color(colour);
    if (iconSkill) iconSkill->color(colour);
}

void BasketballSkill::SkillDisable() {
    if (btnMng) btnMng->BtnDisable();
    Colour(false);
    if (skillBtn) skillBtn->interactable(false);
}

void BasketballSkill::SkillEnable() {
    if (btnMng) btnMng->BtnEnable();
    Colour(true);
    if (skillBtn) skillBtn->interactable(true);
}

// Unlike SkillDisable, this leaves btnMng alone and marks the price instead.
void BasketballSkill::BuyDisable() {
    if (skillBtn) skillBtn->interactable(false);
    if (textPrice) textPrice->color(kRed);
    Colour(false);
}

// The price keeps its colour.
void BasketballSkill::BuyEnable() {
    if (skillBtn) skillBtn->interactable(true);
    Colour(true);
}

} // namespace Basketball
