/*
 * Fills a short list of unclaimed daily quests from the tracker's records. Start draws it once and
 * then subscribes to quest progress and claims; both handlers ignore their arguments and call
 * UpdateUI, which discards the old rows and builds new ones. OnDestroy gives the two subscriptions
 * back.
 */
#include "playroom/room/quests/QuickQuestsPanel.h"

#include "backend/storage/LocalDataPlayer.h"
#include "playroom/room/quests/QuestPanelParts.h"

#include "engine/core/Object.h"
#include "engine/graphics/FontFiles.h"

namespace Zerezore3V::UIDaily {
namespace {

constexpr engine::Color kDoneColour{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

} // namespace

void QuickQuestItem::Setup(const QuestData& data, bool completed) {
    if (activeObj) activeObj->SetActive(completed);
    if (!title) return;
    title->text(data.title.eng);
    title->color(completed ? kDoneColour : engine::Color::white());
    title->fontStyle(completed ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

void QuickQuestsPanel::Start() {
    QuestDataManager& tracker = Tracker();
    UpdateUI();
    progressionListener_ =
        tracker.OnQuestProgression.Add(this, [this](const std::string& id, std::int32_t count, bool completed) {
            OnQuestProgression(id, count, completed);
        });
    claimListener_ = tracker.OnClaimQuestReward.Add(this, [this](const std::string& id) { OnClaimQuestReward(id); });
    isAdd = true;
}

void QuickQuestsPanel::OnDestroy() {
    // Without Start there are no listener ids to give back, and IsLive is asked before Instance so
    // that teardown leaves a tracker that is already gone alone.
    if (!isAdd || !QuestDataManager::IsLive()) return;
    QuestDataManager* tracker = QuestDataManager::Instance();
    tracker->OnQuestProgression.Remove(progressionListener_);
    tracker->OnClaimQuestReward.Remove(claimListener_);
}

void QuickQuestsPanel::OnQuestProgression(const std::string& /*id*/, std::int32_t /*count*/, bool /*completed*/) {
    UpdateUI();
}

void QuickQuestsPanel::OnClaimQuestReward(const std::string& /*id*/) { UpdateUI(); }

void QuickQuestsPanel::UpdateUI() {
    // Returning here leaves the present rows and the panel's visibility as they were.
    if (LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode() || !AiChatEnabled()) return;
    for (const auto& row : activeList)
        if (row) engine::Object::Destroy(row.get());
    activeList.clear();
    QuestDataManager& tracker = Tracker();
    std::vector<QuestData> done;
    std::vector<QuestData> open;
    for (const QuestData& quest : tracker.GetQuestPeriod(1)) {
        QuestSaveData* record = nullptr;
        tracker.TryGetQuestSaveData(quest.id, record);
        if (record->claimed) continue;
        (record->completed ? done : open).push_back(quest);
    }
    // Taken before the open quests are appended, so an index below it means done. With 2 done and
    // 4 open, rows 0 and 1 are ticked, row 2 is open and the other three are dropped.
    const std::size_t doneCount = done.size();
    done.insert(done.end(), open.begin(), open.end());
    for (std::size_t i = 0; i < done.size() && i < kRows && itemPf && itemParent; ++i) {
        engine::GameObject* row = engine::Object::Instantiate(itemPf, itemParent.get());
        row->SetActive(true);
        activeList.emplace_back(row);
        if (auto* item = row->GetComponent<QuickQuestItem>()) item->Setup(done[i], i < doneCount);
    }
    // `done` holds both groups by now. The listeners stay subscribed while the panel is hidden, so
    // a later event can show it again.
    gameObject()->SetActive(!done.empty());
}

} // namespace Zerezore3V::UIDaily
