/*
 * Runs the chest panel: rows unlock one after the other, a completed quest is claimed on the spot,
 * and the third one swaps the closed chest for a button. The list's Setup sorts the reward steps,
 * fills the rows and subscribes to the tracker, whose events redraw both the rows and the list.
 * When the panel is shown, CheckComplete waits briefly, previews the daily claim and celebrates if
 * it succeeds; a tap on the chest then makes the claim. Hide only starts the closing animation,
 * and HideObject is what deactivates the panel.
 */
#include "playroom/room/quests/NewUIDailyManager.h"

#include "foundation/ui/UniversalPause.h"
#include "learning/PaperShootCelebrate.h"
#include "learning/WaitExtention.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/aichat/ChatAiController.h"
#include "playroom/room/quests/QuestPanelParts.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/Shadow.h"

namespace Zerezore3V {
namespace {

// Matches the number of rows built into the panel; with this many quests done the chest can open.
constexpr std::size_t kChestRows = 3;

// The panel above the rows, which the room always has.
NewUIDailyManager* Manager() { return NewUIDailyManager::Instance(); }

} // namespace

void NewDailyQuestItem::Start() {
    if (!goBtn) return;
    goBtn->onClick().AddListener(engine::BindTo(this, [this] {
        UIDaily::PlayClick();
        // The panel starts to close before the wait, so the move to the quest falls near the
        // animation's end.
        if (NewUIDailyManager* manager = Manager()) manager->Hide();
        // The id is copied, so the delayed call does not depend on the row's data.
        WaitExtention::Wait(this, kGoDelay, [id = data.id] {
            InterfaceControl* hud = InterfaceControl::Instance();
            // When there is nowhere to go, the closing animation still runs out and hides the
            // panel.
            if (!hud || !hud->GoQuestById(id)) return;
            if (NewUIDailyManager* manager = Manager()) manager->HideObject();
        });
    }));
}

void NewDailyQuestItem::Setup(const QuestData& quest, float /*point*/, std::function<void()> /*onClaimReward*/) {
    data = quest;
    if (titleQuest) titleQuest->text(quest.title.eng);
    UIDaily::Tracker().OnQuestProgression.Add(this, [this](const std::string& id, std::int32_t count, bool completed) {
        OnQuestProgression(id, count, completed);
    });
    UpdateUI();
}

void NewDailyQuestItem::UpdateUI() {
    QuestDataManager& tracker = UIDaily::Tracker();
    QuestSaveData* record = nullptr;
    tracker.TryGetQuestSaveData(data.id, record);
    // An unfinished quest leaves the row as it is, locked or open; the list decides when to unlock
    // it.
    if (!record->completed) return;
    // Claimed here at once: the points go to the daily track; a claimed quest stays as it is.
    std::vector<RewardData> rewards;
    tracker.TryClaimReward(data.id, rewards);
    isComplete = true;
    SetCorrect();
}

void NewDailyQuestItem::OnQuestProgression(const std::string& id, std::int32_t /*count*/, bool /*completed*/) {
    if (id == data.id) UpdateUI();
}

void NewDailyQuestItem::Outline(engine::Color colour) {
    // A missing label, or one without an Outline component, is passed over.
    for (engine::Text* label : {titleQuest.get(), positionText.get()})
        if (label)
            if (auto* outline = label->GetComponent<engine::Outline>()) outline->effectColor(colour);
}

void NewDailyQuestItem::SetCorrect() {
    if (goBtn) goBtn->interactable(false);
    if (highlightObj) highlightObj->SetActive(false);
    if (unlockImg) unlockImg->sprite(correctQuestSpr);
    Outline(correctColor);
}

void NewDailyQuestItem::UnlockQuest() {
    if (goBtn) goBtn->interactable(true);
    if (unlockImg) unlockImg->sprite(unlockQuestSpr);
    if (highlightObj) highlightObj->SetActive(true);
    Outline(mainColor);
}

void NewUIDailyQuest::Start() {
    if (cheatOpen) cheatBtn = cheatOpen->GetComponent<engine::Button>();
    if (cheatBtn)
        cheatBtn->onClick().AddListener(engine::BindTo(this, [this] {
            if (NewUIDailyManager* manager = Manager()) manager->Hide();
            WaitExtention::Wait(this, kChestDelay, engine::BindTo(this, [this] { ClaimChest(); }));
        }));
    Setup();
}

void NewUIDailyQuest::ClaimChest() {
    std::vector<RewardData> rewards;
    // True makes the claim; CheckComplete passes false to look without claiming.
    UIDaily::Tracker().TryClaimDailyRewards(rewards, true);
    if (InterfaceControl* hud = InterfaceControl::Instance()) hud->ClaimRewards(rewards);
    // Undoes the Hide that CheckComplete made for the celebration.
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Show();
    if (NewUIDailyManager* manager = Manager()) manager->HideObject();
}

void NewUIDailyQuest::Setup() {
    QuestDataManager& tracker = UIDaily::Tracker();
    const std::vector<QuestData> quests = tracker.GetQuestPeriod(1);
    tracker.OnQuestProgression.Add(this, [this](const std::string& id, std::int32_t count, bool completed) {
        OnQuestProgression(id, count, completed);
    });
    rewardProgressionDatas = tracker.DailyQuestProgress();
    // Row i takes the step with the i-th lowest points: 30, 10, 20 become 10, 20, 30, and equal
    // steps keep the tracker's order.
    std::stable_sort(rewardProgressionDatas.begin(), rewardProgressionDatas.end(),
                     [](const auto& a, const auto& b) { return a.point < b.point; });
    CreateDailyQuestItem(quests);
    UpdateUnlockDailyQuestList();
}

void NewUIDailyQuest::CreateDailyQuestItem(const std::vector<QuestData>& quests) {
    // A quest without a row, or without a daily step, is left out.
    for (std::size_t i = 0; i < quests.size() && i < dailyQuestItemList.size() && i < rewardProgressionDatas.size();
         ++i) {
        const engine::Ref<NewDailyQuestItem>& row = dailyQuestItemList[i];
        if (!row) continue;
        questItems.push_back(row);
        row->Setup(quests[i], static_cast<float>(rewardProgressionDatas[i].point),
                   engine::BindTo(this, [this] { UIUpdate(); }));
    }
}

void NewUIDailyQuest::UpdateUnlockDailyQuestList() {
    const std::size_t done = UIDaily::Tracker().GetSavePeriodQuest(1, true).size();
    if (done < kChestRows) {
        // The count of done quests is also the index of the next row: with one done,
        // questItems[1], the second row, unlocks.
        if (done < questItems.size() && questItems[done]) questItems[done]->UnlockQuest();
        return;
    }
    // Reached with three or more done, so the loop stops at whichever ends first, the done quests
    // or the rows.
    for (std::size_t i = 0; i < done && i < questItems.size(); ++i)
        if (questItems[i]) questItems[i]->SetCorrect();
    isComplete = true;
    if (cheat) cheat->gameObject()->SetActive(false);
    if (cheatOpen) cheatOpen->SetActive(true);
}

void NewUIDailyQuest::UIUpdate() { UpdateUnlockDailyQuestList(); }

void NewUIDailyQuest::OnQuestProgression(const std::string& /*id*/, std::int32_t /*count*/, bool /*completed*/) {
    UIUpdate();
}

void NewUIDailyQuest::CheckComplete() {
    // The hand stays away until the celebration is over and the chest can be tapped.
    if (hand) hand->SetActive(false);
    WaitExtention::Wait(this, kCheckDelay, engine::BindTo(this, [this] {
                            // Read after the wait, so a Start or a progress event in between still
                            // counts.
                            if (!isComplete) return;
                            std::vector<RewardData> rewards;
                            // A preview: it tells whether a step is ready to claim and leaves the
                            // claim to the chest button.
                            if (UIDaily::Tracker().TryClaimDailyRewards(rewards, false)) {
                                if (particleSFX) particleSFX->Play();
                                if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
                                if (cheatBtn) cheatBtn->interactable(false);
                                const auto ready = engine::BindTo(this, [this] {
                                    if (hand) hand->SetActive(true);
                                    if (cheatBtn) cheatBtn->interactable(true);
                                });
                                // The confetti receives the callback; without confetti it runs at
                                // once, or the chest would stay locked.
                                if (particle) particle->Show(ready);
                                else ready();
                                if (cheat) cheat->Play("play");
                            } else {
                                // Nothing to claim: the closed chest comes back in its waiting
                                // state.
                                if (cheat) {
                                    cheat->gameObject()->SetActive(true);
                                    cheat->Play("idle");
                                }
                                if (cheatOpen) cheatOpen->SetActive(false);
                            }
                        }));
}

void NewUIDailyManager::Start() {
    if (closeBtn) closeBtn->onClick().AddListener(engine::BindTo(this, [this] { Hide(); }));
}

void NewUIDailyManager::ListenToChat() {
    // Whatever kind of conversation ended.
    if (auto* chat = engine::Object::FindObjectOfType<AiChat::ChatAiController>(true))
        chat->OnCoversationEnd.Add(this, [this](AiChat::ChatAiController::ActivityType) { CheckComplete(); });
}

void NewUIDailyManager::Show() {
    if (UIDaily::Tracker().IsQuestAllClaimed()) return;
    ShowTutorial();
}

void NewUIDailyManager::ShowTutorial() {
    UIDaily::PlayClick();
    gameObject()->SetActive(true);
    if (anim) anim->SetBool("isShow", true);
    if (newUIDailyQuest) newUIDailyQuest->CheckComplete();
}

void NewUIDailyManager::Hide() {
    UIDaily::PlayClick();
    // Only the bool changes here; the object stays active until the closing clip's event calls
    // HideObject.
    if (anim) anim->SetBool("isShow", false);
}

void NewUIDailyManager::HideObject() { gameObject()->SetActive(false); }

void NewUIDailyManager::CheckComplete() {
    if (!UIDaily::Tracker().IsDailyQuestComplete()) return;
    if (closeBtn) closeBtn->gameObject()->SetActive(false);
    if (alert) alert->StopAlert();
    Show();
}

} // namespace Zerezore3V
