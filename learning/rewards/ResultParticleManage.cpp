/*
 * Plays the coin screen: an amount card counts down while coins fly to the jewel counter, which
 * counts up. InitCoin prepares a screen whose button starts the flight; ShowCoin credits the
 * wallet and starts it after a delay. Both meet in FlyCoins, which plans timed steps for each
 * coin, and CounterStep sees when the shares reach coinValue and finishes. OnFinish, coinValue and
 * the clone lists are shared between those steps, so one show should end before the next begins.
 * ResetValue removes the clones and sets the running sum back to zero.
 */
#include "learning/rewards/ResultParticleManage.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiSound.h"
#include "learning/CoinService.h"
#include "learning/Effect2DManager.h"
#include "learning/Wallet.h"
#include "learning/rewards/BazierCurveScript.h"
#include "learning/video/SubTitleManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/text/EnumNames.h"
#include "engine/core/PerEngine.h"

#include <charconv>

namespace {

constexpr float kOpeningDelay = 1.0f;
constexpr float kGrowSeconds = 0.5f;
// Coins leave this far apart: the first at 0 s, the fourth at 0.75 s, a tenth at 2.25 s.
constexpr float kCoinGap = 0.25f;
// Counted from a coin's start. The flight itself lasts one second, so the counter ticks and the
// coin begins to shrink a quarter of a second before it reaches the target.
constexpr float kArrival = 0.75f;
// Shrinking starts at 0.75 s and ends at 1.7 s, so a coin is still visible when it lands.
constexpr float kShrinkSeconds = 0.95f;
constexpr float kShowCoinDelay = 0.85f;
constexpr float kFinishDelay = 0.25f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kRise = 35.0f;

// The decimal number a text holds; 0 for none.
std::int32_t Number(const std::string& text) {
    // Stays 0 when the text does not start with a number, and also when the number does not fit:
    // "120" gives 120, while "" and "x5" give 0. Callers must cut off a leading "x" first.
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Scales from nothing to full size with a slight overshoot, whatever scale the target had before.
void Grow(engine::Transform* target) {
    QuorTweenEctensions::TweenTranfrom(target, Quor::Ttype::Scale, EasingType::EaseOutBack, engine::Vector3::zero(),
                                       engine::Vector3::one(), kGrowSeconds, 0.0f, nullptr);
}

bool InPlayroom() {
    // The comparison works by name, so these scenes must be called exactly as their enumerators
    // are.
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    return scene == engine::EnumName(SceneName::ZereZore3V) || scene == engine::EnumName(SceneName::Zerezore3VSchool);
}

constexpr int kCoinCanvasOrder = 30;
// The veil over the game while the coin screen is up.
constexpr engine::Color kVeil{0.0f, 0.0f, 0.0f, 0.5f};

// The layout of the coin screen: the panel over a touch blocker, the burst,
// the amount card, the collect button and the jewel counter in the top corner.
engine::GameObject* BuildCanvasCoin() {
    // Over the game's own canvases, and reached by touches.
    auto* root = QuorUI::MakeCanvas("CanvasCoin", {1366, 768}, kCoinCanvasOrder)->GetComponent<engine::RectTransform>();
    // The script sits on the panel, while the jewel counter hangs beside the panel under the root,
    // so hiding the panel leaves the counter up.
    engine::RectTransform* panel = QuorUI::MakeRect("PanelCoin", root, {1366, 768});
    auto* manage = panel->gameObject()->AddComponent<ResultParticleManage>();
    manage->blockRaycast = QuorUI::MakeWith<engine::Image>("BlockRaycast", panel, {1366, 768});
    manage->blockRaycast->color(kVeil);
    manage->particle = QuorUI::MakeRect("Particle", panel, {0, 0})->gameObject()->AddComponent<engine::ParticleSystem>();
    manage->smoke = QuorUI::MakeRect("Smoke", panel, {300, 300})->gameObject();
    manage->canvas = root->gameObject()->GetComponent<engine::Canvas>();

    manage->coinShowCountTemplate = engine::ObjectTemplate("CoinShowCount", [] {
        engine::RectTransform* card = QuorUI::MakeRect("CoinShowCount", nullptr, {260, 120});
        // Icon must stay the first child and Amount the second, because CardText finds the text by
        // its place.
        QuorUI::MakeWith<engine::Image>("Icon", card, {100, 100})
            ->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/coin"));
        QuorUI::MakeWith<engine::Text>("Amount", card, {140, 100})->text("x0");
        return card->gameObject();
    });
    // This card is built from the same template that ShowCoin clones. InitCoin uses the card
    // itself, and ShowCoin takes just its place and scale for the clone.
    manage->coinShowCount = static_cast<engine::RectTransform*>(
        engine::Object::Instantiate(manage->coinShowCountTemplate, panel)->transform());
    manage->coinShowCount->gameObject()->SetActive(false);

    manage->coinObjectTemplate = engine::ObjectTemplate("Coin", [] {
        engine::Image* coin = QuorUI::MakeWith<engine::Image>("Coin", nullptr, {60, 60});
        coin->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/coin"));
        coin->gameObject()->AddComponent<BazierCurveScript>()->easing = EasingFunction::Ease::EaseInOutQuad;
        return coin->gameObject();
    });
    // An empty, inactive placeholder: it marks where coins start and how large they are, while the
    // flying coins come from the template above.
    manage->coinObject = QuorUI::MakeRect("Coin", panel, {60, 60});
    manage->coinObject->gameObject()->SetActive(false);

    manage->coinNextButton = QuorUI::MakeButton("NextButton", panel, {200, 80}, {0, -250});
    // The round arrow on: it goes on.
    manage->coinNextButton->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/right"));
    manage->coinNextButton->image()->preserveAspect(true);

    engine::RectTransform* counter = QuorUI::MakeRect("CoinParent", root, {220, 80});
    counter->anchoredPosition({560, 330});
    // Hidden until UpdateCoin has a balance to show.
    counter->gameObject()->SetActive(false);
    manage->coinParent = counter->gameObject();
    manage->coinShowPosition = QuorUI::MakeRect("CoinShowPosition", counter, {60, 60});
    manage->coinShowText = QuorUI::MakeWith<engine::Text>("CoinShowText", counter, {140, 60});
    // Must hold a plain number, since CounterStep reads the text back and adds to it.
    manage->coinShowText->text("0");
    manage->textCoinIncreaseTemplate = engine::ObjectTemplate("TextCoinIncrease", [] {
        return QuorUI::MakeWith<engine::Text>("TextCoinIncrease", nullptr, {140, 60})->gameObject();
    });
    // Another inactive original: CounterStep writes the text and scale here, then lets a clone
    // from the template rise.
    manage->textCoinIncrease = QuorUI::MakeWith<engine::Text>("TextCoinIncrease", counter, {140, 60});
    manage->textCoinIncrease->gameObject()->SetActive(false);
    return root->gameObject();
}

} // namespace

engine::ObjectTemplate ResultParticleManage::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, BuildCanvasCoin);
}

std::array<std::int32_t, 3> ResultParticleManage::GetLoopMax10(std::int32_t totalValue) {
    return CoinService::GetLoopMax10(totalValue);
}

void ResultParticleManage::Start() {
    if (coinObject) coinObject->anchoredPosition({0.0f, 0.0f});
    if (canvas) {
        Effect2DManager* effects = Effect2DManager::Instance();
        if (effects) canvas->worldCamera(effects->getCamera());
    }
    const bool playroom = InPlayroom();
    // With ActiveWexa false, an ordinary scene just shows the balance and returns before the
    // canvas is switched on. A playroom goes on to switch it on, but asks for the balance the
    // first time only.
    if (!LocalDataPlayer::ActiveWexa()) {
        if (!playroom) {
            UpdateCoin(nullptr);
            return;
        }
        // The flag is static, so it also holds for later coin screens in the same engine.
        if (!isCoinFirst) {
            isCoinFirst = true;
            UpdateCoin(nullptr);
        }
    }
    SetActiveCanvasCoin(true);
}

void ResultParticleManage::UpdateCoin(Callback callback) {
    // The balance arrives through a callback, so the counter appears, and the caller's callback
    // runs, once the wallet has answered.
    Wallet::Instance()->Jewel(engine::BindTo(this, [this, callback = std::move(callback)](std::uint32_t balance) {
        if (coinShowText) coinShowText->text(std::to_string(balance));
        if (coinParent) coinParent->SetActive(true);
        QuorSafetyAction::SafeInvoke(callback);
    }));
}

// Rewrites the number but leaves the counter's visibility alone. After ShowCoin has credited the
// wallet, a refresh during the flight would have the remaining steps add shares that the balance
// already holds.
void ResultParticleManage::RefreshGem() {
    Wallet::Instance()->Jewel(engine::BindTo(this, [this](std::uint32_t balance) {
        if (coinShowText) coinShowText->text(std::to_string(balance));
    }));
}

void ResultParticleManage::SetActiveCanvasCoin(bool isActive) {
    if (canvasCoin) canvasCoin->SetActive(isActive);
}

engine::Text* ResultParticleManage::CardText(engine::RectTransform* card) {
    // Fewer than two children means there is no amount text; callers test for null.
    if (!card || card->childCount() < 2) return nullptr;
    return card->GetChild(1)->gameObject()->GetComponent<engine::Text>();
}

// Instantiates the template, not the original, so just the place and scale are carried over; text
// set on the original must be copied by the caller. The clone is activated because the originals
// may be hidden.
engine::GameObject* ResultParticleManage::Clone(const engine::ObjectTemplate& from, engine::RectTransform* original) {
    engine::GameObject* clone = engine::Object::Instantiate(from, original->parent());
    auto* rect = static_cast<engine::RectTransform*>(clone->transform());
    rect->anchoredPosition(original->anchoredPosition());
    rect->localScale(original->localScale());
    clone->SetActive(true);
    return clone;
}

void ResultParticleManage::HideSubtitleButtons() {
    // The local name hides the member canvas. Each lookup may find nothing, and then the subtitles
    // stay as they are.
    engine::GameObject* canvas = engine::GameObject::Find("SubTitleCanvas");
    if (!canvas) return;
    if (auto* subtitles = canvas->GetComponentInChildren<SubTitleManager>(true))
        if (engine::GameObject* group = subtitles->GroupButton()) group->SetActive(false);
}

// Sets up the screen but does not credit the wallet; the coins wait for the button.
void ResultParticleManage::InitCoin(std::int32_t coinCount, Callback callback) {
    HideSubtitleButtons();
    OnFinish = std::move(callback);
    // Uses the card itself, not a clone, so ResetValue does not destroy it.
    coinShowPanelText = CardText(coinShowCount.get());
    if (coinShowPanelText) coinShowPanelText->text("x" + std::to_string(coinCount));
    coinValue = coinValueShow = coinCount;
    coinObjectList.clear();
    textObjectList.clear();
    StartCoroutine(Opening());
    if (coinNextButton) {
        coinNextButton->onClick().AddListener(this, [this] {
            // A second click would send the same amount again. The flag is not cleared in
            // ResetValue, so the button works once per screen.
            if (isPlayCoin) return;
            isPlayCoin = true;
            PlayCoin();
        });
    }
}

engine::IEnumerator ResultParticleManage::Opening() {
    co_await engine::WaitForSeconds(kOpeningDelay);
    if (particle) particle->Play();
    QuorUI::PlayNamedSound("Explode");
    if (coinShowCount) {
        // The card starts inactive, so it must be switched on before it grows.
        coinShowCount->gameObject()->SetActive(true);
        Grow(coinShowCount.get());
    }
}

void ResultParticleManage::PlayCoin() {
    QuorUI::PlayNamedSound("Ok");
    QuorUI::PlayNamedSound("coinUpSfx");
    // No step callback is needed here: outside Zerezore3V, CounterStep calls OnFinish itself.
    FlyCoins(nullptr);
}

void ResultParticleManage::ShowCoin(float positon_x, float positon_y, std::int32_t coinAmount, bool isBlockRaycast,
                                    bool isHideSmoke, Callback callback, bool isShowNextButton) {
    OnFinish = std::move(callback);
    if (coinNextButton && !isShowNextButton) coinNextButton->gameObject()->SetActive(false);
    // Nothing to fly and nothing to credit: the caller is told at once, with the next button
    // already hidden if that was asked for.
    if (coinAmount == 0) {
        QuorSafetyAction::SafeInvoke(OnFinish);
        return;
    }
    if (coinObject) coinObject->anchoredPosition({positon_x, positon_y});
    if (blockRaycast) {
        engine::Color clear = blockRaycast->color();
        // The veil becomes invisible but still catches touches, unless isBlockRaycast is false.
        clear.a = 0.0f;
        blockRaycast->color(clear);
        if (!isBlockRaycast) blockRaycast->raycastTarget(false);
    }
    if (smoke && isHideSmoke) smoke->SetActive(false);
    // This just forgets the references; destroying the objects is the work of ResetValue.
    coinObjectList.clear();
    textObjectList.clear();
    // Credited before the animation, so the jewels do not depend on the flight being finished. The
    // counter on screen still shows the old balance and catches up share by share.
    Wallet::Instance()->IncreaseJewel(static_cast<std::uint32_t>(coinAmount));
    coinValue = coinValueShow = coinAmount;
    if (coinShowCount) {
        engine::GameObject* card = Clone(coinShowCountTemplate, coinShowCount.get());
        // Remembered so that ResetValue can destroy this card at the end of the show.
        tempShowCoinClone.emplace_back(card);
        coinShowPanelText = CardText(static_cast<engine::RectTransform*>(card->transform()));
        if (coinShowPanelText) coinShowPanelText->text("x" + std::to_string(coinAmount));
        QuorUI::PlayNamedSound("Explode");
        Grow(card->transform());
    }
    // Gives the card time to grow, then starts the coins. The inner callback is reached just in
    // the Zerezore3V branch of CounterStep; there it waits another 0.25 s, clears the clones and
    // calls OnFinish.
    StartCoroutine(After(kShowCoinDelay, engine::BindTo(this, [this] {
                             QuorUI::PlayNamedSound("coinUpSfx");
                             FlyCoins(engine::BindTo(this, [this] {
                                 StartCoroutine(After(kFinishDelay, engine::BindTo(this, [this] {
                                                          ResetValue();
                                                          QuorSafetyAction::SafeInvoke(OnFinish);
                                                      })));
                             }));
                         })));
}

void ResultParticleManage::FlyCoins(const Callback& stepCallback) {
    // Without a coin there are no steps, and so no call to CounterStep, which is what ends the
    // show.
    if (!coinObject) return;
    const auto [coins, share, lastShare] = GetLoopMax10(coinValue);
    // With no counter position set, the coins head for the world origin.
    const engine::Vector3 target = coinShowPosition ? coinShowPosition->position() : engine::Vector3::zero();
    for (std::int32_t i = 0; i < coins; ++i) {
        const float delay = kCoinGap * static_cast<float>(i);
        // The tenth coin carries lastShare, the others share. If 25 were split into ten coins with
        // a share of 2 and a last share of 7, the steps would add 9 * 2 + 7 = 25. With fewer than
        // ten coins lastShare is not used.
        const std::int32_t coinShare = i == 9 ? lastShare : share;
        engine::GameObject* coin = Clone(coinObjectTemplate, coinObject.get());
        coinObjectList.emplace_back(coin);
        if (auto* flight = coin->GetComponent<BazierCurveScript>())
            flight->StartCoroutine(flight->getPos(coin, target, delay));
        // The tween is planned now but starts when the coin is due, 0.75 s after it leaves.
        QuorTweenEctensions::TweenTranfrom(coin->transform(), Quor::Ttype::Scale, EasingType::EaseOutBack,
                                           coin->transform()->localScale(), engine::Vector3::zero(), kShrinkSeconds,
                                           delay + kArrival, nullptr);
        if (coinShowPanelText)
            StartCoroutine(After(delay, engine::BindTo(this, [this, coinShare] { CountDownCard(coinShare); })));
        // The lambda keeps its own copy of stepCallback, because the reference parameter may be
        // gone when the step runs.
        StartCoroutine(After(delay + kArrival, engine::BindTo(this, [this, coinShare, stepCallback] {
                                 CounterStep(coinShare, stepCallback);
                             })));
    }
}

void ResultParticleManage::CountDownCard(std::int32_t share) {
    // Tested again here because the card may have been destroyed since the step was planned.
    if (!coinShowPanelText) return;
    const std::string& text = coinShowPanelText->text();
    // The text itself holds the amount left: "x25" with a share of 2 becomes "x23". The empty case
    // is separate because substr(1) throws on an empty string.
    const std::int32_t left = Number(text.empty() ? text : text.substr(1)) - share;
    coinShowPanelText->text("x" + std::to_string(left));
}

void ResultParticleManage::CounterStep(std::int32_t share, const Callback& callback) {
    if (coinShowAnim) coinShowAnim->Play("coinBounce");
    if (coinPanelShowAnim) coinPanelShowAnim->Play("coinBounce");
    // Adds to the number on screen and does not ask the wallet: "100" with a share of 2 becomes
    // "102".
    if (coinShowText) coinShowText->text(std::to_string(Number(coinShowText->text()) + share));
    tempCoinCount += share;
    // Steps before the last stop here. The shares must add up to at least coinValue, or the show
    // would not finish.
    if (tempCoinCount < coinValue) return;
    // One of two endings. This one clears up, shows the "+N" and calls OnFinish directly, leaving
    // the step callback unused; the other passes control to that callback. OnFinish is therefore
    // not called by both.
    if (!coinShowCount || gameType != GameType::Zerezore3V) {
        // The show's clones go first, so that the "+N" made now floats up; it goes when it has risen.
        ResetValue();
        if (textCoinIncrease) {
            textCoinIncrease->text("+" + std::to_string(coinValueShow));
            textCoinIncrease->transform()->localScale({1.5f, 1.5f, 1.5f});
            auto* original = static_cast<engine::RectTransform*>(textCoinIncrease->transform());
            engine::GameObject* rising = Clone(textCoinIncreaseTemplate, original);
            // The clone comes from the template and has no amount yet; its scale of 1.5 was copied
            // by Clone.
            if (auto* text = rising->GetComponent<engine::Text>()) text->text(textCoinIncrease->text());
            textObjectList.emplace_back(rising);
            auto* rect = static_cast<engine::RectTransform*>(rising->transform());
            const engine::Vector2 from = rect->anchoredPosition();
            QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseOutBack, from,
                                                {from.x, from.y + kRise}, kRiseSeconds, 0.0f, nullptr);
            // Timed to the rise, so the text goes when the tween ends. ResetValue may destroy it
            // sooner through textObjectList.
            engine::Object::Destroy(rising, kRiseSeconds);
        }
        QuorSafetyAction::SafeInvoke(OnFinish);
        return;
    }
    QuorSafetyAction::SafeInvoke(callback);
}

void ResultParticleManage::HidePanelCoin() {
    if (!coinShowCount) return;
    // Shrinks the card out of sight without deactivating it or touching the running count.
    QuorTweenEctensions::TweenTranfrom(coinShowCount.get(), Quor::Ttype::Scale, EasingType::EaseOutBack,
                                       engine::Vector3::one(), engine::Vector3::zero(), kGrowSeconds, 0.0f, nullptr);
}

void ResultParticleManage::ResetValue() {
    for (auto& card : tempShowCoinClone)
        if (card) engine::Object::Destroy(card.get());
    tempShowCoinClone.clear();
    // The next show compares this sum with its own coinValue, so a leftover would end it too
    // early.
    tempCoinCount = 0;
    for (auto* list : {&coinObjectList, &textObjectList}) {
        for (auto& object : *list)
            if (object) {
                // Hides the object at once, whenever the destroy itself takes effect.
                object->SetActive(false);
                engine::Object::Destroy(object.get());
            }
        list->clear();
    }
}

// The action is taken by value because the coroutine outlives the call; a reference could dangle
// after the wait.
engine::IEnumerator ResultParticleManage::After(float seconds, Callback action) {
    co_await engine::WaitForSeconds(seconds);
    QuorSafetyAction::SafeInvoke(action);
}

engine::IEnumerator ResultParticleManage::PlayParticle(float second) {
    co_await engine::WaitForSeconds(second);
    QuorUI::PlayNamedSound("Explode");
    // coinValue is read after the wait, so it is the value current at that moment. A value of 5
    // emits 5 particles, and the loop below asks for the sound 5 times.
    if (coinParticle) coinParticle->Emit(coinValue);
    for (std::int32_t i = 0; i < coinValue; ++i) QuorUI::PlayNamedSound("CoinUp");
    if (oneCoin1)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(oneCoin1);
    if (particle) particle->Play();
}

engine::IEnumerator ResultParticleManage::PlaySoundAnimation(float delay) {
    co_await engine::WaitForSeconds(delay);
    QuorUI::PlayNamedSound("Correct");
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics resultParticleManageStatics(ResultParticleManage::isCoinFirst);

} // namespace
