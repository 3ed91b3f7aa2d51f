/*
 * Runs the bar from its first frame to its removal. Show stores the data of the use, restarts the
 * clock, wires the button to OpenGame and starts GiveCoin. From then on Update derives the fill
 * from the time since startTime_, keeps the bar above its anchor and, once full, runs the callback
 * and hides the bar. GiveCoin runs beside this on its own one-second wait, so the reward hangs on
 * the bar staying alive that long, not on how full it is.
 */
#include "playroom/room/ItemProgression.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "learning/rewards/ResultParticleManage.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/InteractableObject3D.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/UnpickableItem3D.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/utility/HelperExtension.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <utility>

namespace Zerezore3V {

void ItemProgression::Show(SceneName targetScene, CharacterBehaviour* character, CharacterDailyLife::NeedType needType,
                           float duration, std::function<void()> callback, InteractableObject3D* item,
                           std::int32_t rewardAmount) {
    targetScene_ = targetScene;
    character_ = character;
    needType_ = needType;
    progressDuration_ = duration;
    callback_ = std::move(callback);
    item_ = item;
    rewardAmount_ = rewardAmount;
    startTime_ = engine::Time::timeAsDouble();
    fill_ = 0.0f;
    SetupCoinText(rewardAmount);
    gameObject()->SetActive(true);
    ShowNeedIcon();
    UpdatePosition();
    if (progressImage) progressImage->fillAmount(0.0f);
    if (gameButton) {
        // Clearing first keeps a second Show from stacking listeners, which would run OpenGame
        // twice on one tap.
        gameButton->onClick().RemoveAllListeners();
        gameButton->onClick().AddListener(this, [this] { OpenGame(); });
    }
    StartCoroutine(GiveCoin(rewardAmount));
}

void ItemProgression::SetupCoinText(std::int32_t amount) {
    if (!coinText) return;
    // Switching the text's parent hides the coin picture together with the text. An amount of 0
    // still writes "x 0", but on a hidden badge.
    if (engine::Transform* badge = coinText->transform()->parent()) badge->gameObject()->SetActive(amount > 0);
    coinText->text("x " + std::to_string(amount));
}

void ItemProgression::ShowNeedIcon() {
    const InterfaceControl* hud = InterfaceControl::Live();
    if (!iconImage || !hud) return;
    for (const Zerezore3V::NeedResources& need : hud->NeedResources())
        if (need.type == needType_) return iconImage->sprite(need.icon);
}

void ItemProgression::UpdatePosition() {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    auto* parent = own ? dynamic_cast<engine::RectTransform*>(own->parent()) : nullptr;
    if (!parent || !character_ || !Environment3D::IsLive()) return;
    engine::Transform* root = character_->rootControl ? character_->rootControl.get() : character_->transform();
    // The anchor gives x and y, the character's root gives the depth: a station at (2, 0, 5) and a
    // root at z 1 put the bar at the world point (2, 3, 1).
    const engine::Vector3 base = referenceTransform ? referenceTransform->position() : root->position();
    own->anchoredPosition(HelperExtension::WorldToAnchorPosition({base.x, base.y + 3.0f, root->position().z},
                                                                 Environment3D::Instance()->Camera(), parent));
}

void ItemProgression::OpenGame() {
    // Scene 0 is also the field's default and means there is no game to open, so the tap does
    // nothing.
    if (targetScene_ == SceneName{0}) return;
    if (GameController::IsLive()) GameController::Instance()->SelectedCharacter(character_.get());
    // The scene seats the characters that share the item's stations.
    if (auto* item = dynamic_cast<UnpickableItem3D*>(item_.get())) GameController::AddStations(item->stations);
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(targetScene_);
}

engine::IEnumerator ItemProgression::GiveCoin(std::int32_t amount) {
    co_await engine::WaitForSeconds(1.0f);
    SetupCoinText(0);
    engine::GameObject* copy = engine::Object::Instantiate(ResultParticleManage::Template());
    auto* panel = copy->GetComponentInChildren<ResultParticleManage>(true);
    panel->gameType = ResultParticleManage::GameType::Zerezore3V;
    engine::Vector2 at;
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) at = own->anchoredPosition();
    // The closure holds this reference and not the bar, so it can run after the bar is destroyed;
    // the test inside it covers a panel that has already gone.
    const engine::Ref<engine::GameObject> shown(copy);
    panel->ShowCoin(
        at.x, at.y, amount, false, false,
        [shown] {
            if (shown) engine::Object::Destroy(shown.get());
        },
        true);
}

void ItemProgression::Hide() {
    gameObject()->SetActive(false);
    Destroy(gameObject());
}

void ItemProgression::Update() {
    // Leaving here also keeps the division below from meeting a zero duration.
    if (progressDuration_ == 0.0f) return;
    // The subtraction is done in double and only the small difference is narrowed, so a
    // long-running clock costs the bar no precision.
    const auto elapsed = static_cast<float>(engine::Time::timeAsDouble() - startTime_);
    // With a duration of 8, 2 seconds give 0.25 and 9 seconds are clamped to 1.
    fill_ = engine::Mathf::Clamp01(elapsed / progressDuration_);
    if (progressImage) progressImage->fillAmount(fill_);
    UpdatePosition();
    if (fill_ < 1.0f) return;
    // The callback may end the use that holds this bar; the bar goes after it either way.
    const std::function<void()> callback = std::move(callback_);
    // A moved-from std::function has an unspecified state, so the field is emptied explicitly.
    callback_ = {};
    QuorSafetyAction::SafeInvoke(callback);
    Hide();
}

} // namespace Zerezore3V
