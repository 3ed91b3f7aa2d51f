/*
 * Plays a purchase as coin tokens that leave one balance text and arrive at another. Init must
 * come first: it splits the price into tokens and makes them. AnimateCoin then starts one Token
 * coroutine per token, each beginning a little later than the one before. The tokens share a
 * counter, and the one that brings it to priceItem starts Finish, which plays the explosion, hides
 * the item and calls the stored callback.
 */
#include "playroom/room/shop/AnimateBuyItem.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <charconv>
#include <string>
#include <utility>

namespace NewShopUI {
namespace {

// A token sets off a moment after its sound, and its bar step comes as it shrinks.
constexpr float kFlyDelay = 0.2f;
constexpr float kExplodeDelay = 0.5f;
constexpr float kCallbackDelay = 0.75f;

// The whole number a text holds, lowered by `by`.
void Lower(engine::Text* text, std::int32_t by) {
    if (!text) return;
    const std::string& shown = text->text();
    std::int32_t value = 0;
    // Parses from the first character; text that does not start with a number leaves value at 0.
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    text->text(std::to_string(value - by));
}

} // namespace

void AnimateBuyItem::Init(std::int32_t price, std::function<void()> /*callback*/) {
    isMore10 = false;
    priceItem = price;
    // A price of 37 gives 3 tens and 7 units, so 10 tokens: tokens 0 to 2 are worth 10 and the
    // rest 1, 37 in all. A price of 9 stays 9 single tokens.
    if (price > 9) {
        coinCountDivide = price / 10;
        coinCountMod = price % 10;
        priceItem = coinCountDivide + coinCountMod;
        isMore10 = true;
    }
    for (std::int32_t i = 0; i < priceItem && coinShow; ++i) {
        engine::GameObject* token = engine::Object::Instantiate(coinShow, transform());
        if (auto* animator = token->GetComponent<engine::Animator>()) animator->enabled(false);
        token->SetActive(true);
        coinShowList.emplace_back(token);
    }
}

void AnimateBuyItem::AnimateCoin(std::function<void()> callback) {
    OnAnimateFinish = std::move(callback);
    // With no tokens, no Token coroutine would count up to Finish, so it is started here and the
    // callback still comes.
    if (coinShowList.empty()) {
        StartCoroutine(Finish());
        return;
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(coinShowList.size()); ++i) StartCoroutine(Token(i));
}

engine::IEnumerator AnimateBuyItem::Token(std::int32_t i) {
    const float start = kTokenGap * static_cast<float>(i);
    const engine::Ref<engine::GameObject> token = coinShowList[static_cast<std::size_t>(i)];
    if (start > 0.0f) co_await engine::WaitForSeconds(start);
    SoundManager::Current().PlaySound("Ok");
    if (coinShowPanel) coinShowPanel->Play("coinBounce");
    Lower(textShow.get(), Worth(i));
    if (token && coinItem)
        QuorTweenEctensions::TweenTranfrom(token->transform(), Quor::Ttype::Position, EasingType::EaseOutBack,
                                           token->transform()->position(), coinItem->transform()->position(),
                                           kFlySeconds, kFlyDelay, {});
    // The shrink starts at 0.5 s and lasts 0.3 s, so the token has vanished before its flight
    // would end at 1.2 s.
    if (token)
        QuorTweenEctensions::TweenTranfrom(token->transform(), Quor::Ttype::Scale, EasingType::EaseOutBack,
                                           token->transform()->localScale(), engine::Vector3::zero(), kShrinkSeconds,
                                           kBarDelay, {});
    co_await engine::WaitForSeconds(kBarDelay);
    if (coinBar)
        if (auto* animator = coinBar->GetComponent<engine::Animator>()) animator->Play("barCurrencyAnim");
    Lower(coinTextItem.get(), Worth(i));
    // Counts arrivals, not indices; the reset lets the next run count from 0.
    if (++animatePriceCount == priceItem) {
        animatePriceCount = 0;
        StartCoroutine(Finish());
    }
}

engine::IEnumerator AnimateBuyItem::Finish() {
    co_await engine::WaitForSeconds(kExplodeDelay);
    SoundManager::Current().PlaySound("Explode");
    if (smokeFx) smokeFx->Play();
    if (itemObject) itemObject->SetActive(false);
    co_await engine::WaitForSeconds(kCallbackDelay);
    QuorSafetyAction::SafeInvoke(OnAnimateFinish);
}

} // namespace NewShopUI
