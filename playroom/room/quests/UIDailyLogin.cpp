/*
 * Pairs the weekly login quests with their saved records and shows each pair as a calendar day
 * that can be claimed. UIDailyLogin::Init hands every filled slot its quest, its record and a
 * callback; the item derives its stage from the record and sets its look and button from that
 * stage. A press claims through the tracker, passes the rewards on, marks the day claimed and then
 * runs the callback, which closes the calendar after a delay.
 */
#include "playroom/room/quests/UIDailyLogin.h"

#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

namespace Zerezore3V::UIDaily {
namespace {

// Hex colours of a day's label and of the shadow behind it. The table below is indexed by the
// Stage value, so its order must follow the enum.
struct StageColours {
    const char* label;
    const char* shadow;
};
// By stage: Lock, Unlock, Claimed.
constexpr std::array<StageColours, 3> kStageColours{
    {{"#90C8EC", "#15394C"}, {"#70602D", "#FFFFFF"}, {"#FFFFFF", "#15394C"}}};

} // namespace

engine::Shadow* UIDailyLoginItem::shadow() const { return text ? text->GetComponent<engine::Shadow>() : nullptr; }

void UIDailyLoginItem::Setup(const QuestData& quest, const QuestSaveData& questSaveData,
                             std::function<void()> onClickClaim) {
    questData = quest;
    // An empty id is the blank record Init passes for a day that has none. A mismatch is only
    // logged; the record still decides the stage.
    if (!questSaveData.id.empty() && questSaveData.id != quest.id)
        engine::Debug::LogWarning("ID quest and save not match");
    if (text) text->text(quest.title.eng);
    // The first reward uses the existing `icon`; each further one gets a copy under the same
    // parent. Copies add up with every call, which Init's run-once guard prevents.
    for (std::size_t i = 0; i < quest.rewards.size(); ++i) {
        engine::Image* image = icon.get();
        if (i > 0 && icon && iconPf) {
            engine::GameObject* copy = engine::Object::Instantiate(iconPf, icon->transform()->parent());
            image = copy->GetComponent<engine::Image>();
        }
        ShowReward(image, quest.rewards[i]);
    }
    // Requested after the rewards, so the quest's own picture is meant for `icon` in place of the
    // first reward's, whose amount label stays.
    if (!quest.icon_uri.empty()) LoadPicture(this, icon.get(), quest.icon_uri);
    // Claimed is tested first, because a claimed record may also be marked completed.
    SetStageUI(questSaveData.claimed ? Stage::Claimed : questSaveData.completed ? Stage::Unlock : Stage::Lock);
    if (!m_btn) return;
    // Clears earlier handlers so that one press cannot claim twice after a repeated Setup.
    m_btn->onClick().RemoveAllListeners();
    m_btn->onClick().AddListener(engine::BindTo(this, [this, onClickClaim = std::move(onClickClaim)] {
        PlayClick();
        std::vector<RewardData> rewards;
        Tracker().TryClaimReward(questData.id, rewards);
        DicSpeaking::DicVovodeGame::ClaimRewards(rewards);
        SetStageUI(Stage::Claimed);
        QuorSafetyAction::SafeInvoke(onClickClaim);
    }));
}

void UIDailyLoginItem::ShowReward(engine::Image* image, const RewardData& reward) {
    if (!image) return;
    LoadPicture(this, image, reward.icon_uri);
    if (auto* label = image->GetComponentInChildren<engine::Text>(true)) {
        const std::string amount = IntText(reward);
        // An amount of "50" reads "x50"; an empty one blanks the label instead of leaving a lone
        // "x".
        label->text(amount.empty() ? std::string{} : "x" + amount);
    }
}

void UIDailyLoginItem::SetStageUI(Stage stage) {
    stage_ = stage;
    if (ray) ray->SetActive(stage == Stage::Unlock);
    if (icon) icon->gameObject()->SetActive(stage != Stage::Claimed);
    if (correctIcon) correctIcon->SetActive(stage == Stage::Claimed);
    // Only an unlocked day can be pressed, so switching to Claimed also blocks a second press.
    if (m_btn) m_btn->interactable(stage == Stage::Unlock);
    const auto index = static_cast<std::size_t>(stage);
    if (bgImg && bgSprites[index]) bgImg->sprite(bgSprites[index]);
    if (text) text->color(ColorExtensions::HexToColor(kStageColours[index].label));
    if (engine::Shadow* effect = shadow())
        effect->effectColor(ColorExtensions::HexToColor(kStageColours[index].shadow));
}

void UIDailyLogin::Start() {
    Init();
    if (closeBtn) closeBtn->onClick().AddListener(engine::BindTo(this, [this] { Hide(); }));
}

void UIDailyLogin::Init() {
    if (isInit) return;
    // Init is public and also called by Start, so the flag keeps the days from being set up twice.
    isInit = true;
    QuestDataManager& tracker = Tracker();
    const std::vector<QuestData> quests = tracker.GetQuestPeriod(QuestDataManager::DayOfWeek);
    const std::vector<QuestSaveData> records = tracker.GetSavePeriodQuest(QuestDataManager::DayOfWeek, false);
    // Days without a login quest stay locked and empty.
    for (std::size_t day = 0; day < lists.size() && day < quests.size(); ++day) {
        if (!lists[day]) continue;
        // Quest, record and slot are matched by position; a day past the end of the records gets a
        // blank one and shows as locked.
        lists[day]->Setup(quests[day], day < records.size() ? records[day] : QuestSaveData{},
                          engine::BindTo(this, [this] { OnClickClaim(); }));
    }
}

bool UIDailyLogin::CheckHaveRewardNotReceived() {
    for (const QuestSaveData& record : Tracker().GetSavePeriodQuest(QuestDataManager::DayOfWeek, false))
        if (record.completed && !record.claimed) return true;
    return false;
}

void UIDailyLogin::OnClickClaim() {
    // The lambda captures nothing and takes the panel as a parameter, which is copied into the
    // coroutine's frame. A capture would live in the temporary lambda, which is gone by the time
    // the wait ends.
    StartCoroutine([](UIDailyLogin* self) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(kCloseDelay);
        self->Hide();
    }(this));
}

void UIDailyLogin::Show() {
    PlayClick();
    UIPanelBehaviour::Show();
}

void UIDailyLogin::Hide() {
    PlayClick();
    UIPanelBehaviour::Hide();
}

} // namespace Zerezore3V::UIDaily
