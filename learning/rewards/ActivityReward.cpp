/*
 * Closes an activity or game with a coin screen and a repeat popup, and decides whether jewels are
 * paid. Both paying paths go through PayThenPopup, which credits the wallet when the coin panel
 * calls back and then opens the popup. Reward skips the payment for home cells already played and
 * for playroom scenes. NextHomeCell chooses between the next activity, Reward and a bare popup by
 * the type of the active home cell.
 */
#include "learning/rewards/ActivityReward.h"

#include "learning/ActivityManager.h"
#include "learning/CoinService.h"
#include "learning/HomeDataCenter.h"
#include "learning/Wallet.h"
#include "learning/rewards/HomeButton.h"
#include "learning/rewards/RepeatPopup.h"
#include "learning/rewards/ResultParticleManage.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

#include <algorithm>

namespace {

constexpr std::int32_t kActivityJewels = 3;

engine::GameObject* OpenCoinScreen() { return engine::Object::Instantiate(ResultParticleManage::Template()); }

RepeatPopup* OpenRepeatPopup(engine::Transform* parent) {
    return engine::Object::Instantiate(RepeatPopup::Template(), parent, false)->GetComponent<RepeatPopup>();
}

// Pays `amount` jewels through the coin panel of `screen`, then opens the
// repeat popup under the screen with `show`.
void PayThenPopup(engine::GameObject* screen, std::int32_t amount, std::function<void()> afterCredit,
                  std::function<void(RepeatPopup&)> show) {
    // The screen must hold a ResultParticleManage on itself or below it, because the panel is used
    // directly.
    auto* panel = screen->GetComponentInChildren<ResultParticleManage>();
    engine::Ref<ResultParticleManage> coins = panel;
    engine::Ref<engine::GameObject> root = screen;
    panel->InitCoin(amount, [coins, root, amount, afterCredit = std::move(afterCredit), show = std::move(show)] {
        // The credit comes first and depends on neither the panel nor the screen, so the jewels
        // are paid even if both are gone by now.
        Wallet::Instance()->IncreaseJewel(static_cast<std::uint32_t>(amount));
        QuorSafetyAction::SafeInvoke(afterCredit);
        if (coins) coins->HidePanelCoin();
        if (root) show(*OpenRepeatPopup(root->transform()));
    });
}

void ShowHomePopup(engine::Transform* parent) { OpenRepeatPopup(parent)->ShowPopup(ActivityManager::game_count); }

} // namespace

namespace ActivityReward {

void ShowActivityReward(bool firstEndLesson, ActivityDataManager::RootData position) {
    PayThenPopup(OpenCoinScreen(), kActivityJewels, nullptr, [firstEndLesson, position](RepeatPopup& popup) {
        popup.ShowPopup(firstEndLesson, position.unitIndex, position.lessonIndex, position.activityIndex);
    });
}

void Reward() {
    ResultParticleManage::HideSubtitleButtons();
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Show();
    if (HomeButton* skip = HomeButton::Instance()) skip->Hide();
    // The coin screen is created before the payment is decided, since the unpaid paths also use it
    // as the popup's parent.
    engine::GameObject* screen = OpenCoinScreen();
    HomeDataCenter* home = HomeDataCenter::Instance();
    if (home->IsRedirect()) {
        const HomeCellData* cell = home->GetActiveCellData();
        const std::string id = cell ? cell->_id : std::string();
        // A cell played before gets the popup without jewels. With no active cell the id is an
        // empty string, and that is what is looked up.
        if (home->IsPlayedCellData(id)) {
            ShowHomePopup(screen->transform());
            return;
        }
        // The cell is recorded before the payment starts, so a repeat of the same cell takes the
        // unpaid branch above.
        HomeDataCenter::AddPlayedCellData(id);
    }
    const SceneName scene = LoadingSceneManager::GetCurrentScene();
    const auto& playroom = ActivityManager::playroomGame;
    if (std::find(playroom.begin(), playroom.end(), scene) != playroom.end()) {
        ShowHomePopup(screen->transform());
        return;
    }
    // The counter goes up after the credit and before the popup reads it: with game_count at 4,
    // the popup is shown with 5.
    PayThenPopup(screen, CoinService::Instance()->GetGameCoin(kActivityJewels, ""), [] { ++ActivityManager::game_count; },
                 [](RepeatPopup& popup) { popup.ShowPopup(ActivityManager::game_count); });
}

void NextHomeCell(ActivityManager& manager) {
    HomeDataCenter* home = HomeDataCenter::Instance();
    const HomeCellData* cell = home->GetActiveCellData();
    if (!cell) return;
    // The cell is recorded as last played whatever its type, including types the switch ignores.
    home->LastCellIdPlayed(cell->_id);
    switch (cell->type) {
    case HCellType::LpActivity: {
        ActivityManager* owner = &manager;
        const bool ended =
            home->AdvaceActivity(engine::BindTo(owner, [owner](bool isStay) { owner->StartActivity(isStay); }));
        if (ended) Reward();
        return;
    }
    case HCellType::PgGame: {
        const auto payload = cell->MapData<HPgGame>();
        // A quiz gets the popup alone, with no coin screen and no jewels; other games, and a
        // payload that cannot be read, go to Reward.
        if (payload && payload->type == HPgGameType::Quiz) {
            engine::GameObject* controller = engine::GameObject::FindWithTag("GameController");
            // Without an object tagged GameController the popup is created with no parent.
            ShowHomePopup(controller ? controller->transform() : nullptr);
            return;
        }
        Reward();
        return;
    }
    case HCellType::LpGame:
    case HCellType::TagGame: Reward(); return;
    default: return;
    }
}

} // namespace ActivityReward
