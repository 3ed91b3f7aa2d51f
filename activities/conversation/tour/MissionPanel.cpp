/*
 * Builds the tour's mission list and turns a click on a quest into the level to play. Once the
 * quest data is ready, CreateMission copies a row for each section, the row copies its quest
 * buttons, and each button sets itself up. A click stores the chosen position and then loads the
 * tour scene. Lock states follow the highest playable position, while the animated button and the
 * scroll position follow the active level.
 */
#include "activities/conversation/tour/MissionPanel.h"

#include "activities/conversation/tour/QuestManager.h"
#include "activities/conversation/tour/TourSound.h"
#include "seams/activities/QuestDataMapper.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/PlayerDataManager.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"

using EStatus = MissionItem::EStatus;

namespace {

PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }

// The last quest position is the highest playable one: its section and its
// index there.
std::pair<std::int32_t, std::int32_t> HighestPlayable() {
    // The section is returned and the index within it is written through the reference, so both
    // come from one lookup.
    QuestDataMapper& mapper = *QuestDataMapper::Instance();
    std::int32_t index = 0;
    const std::int32_t section = mapper.GetCurrentQuestSectionIndex(index, mapper.GetTotalQuest() - 1);
    return {section, index};
}

void LoadScene(SceneName scene) {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

// Destroys the active copies under a parent.
void ClearCopies(engine::Transform* parent) {
    // Going backwards keeps the remaining indices valid if a child leaves the list. Inactive
    // children are kept.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child->activeSelf()) engine::Object::Destroy(child);
    }
}

engine::GameObject* CopyOf(const engine::ObjectTemplate& original, engine::Transform* parent, const std::string& name) {
    engine::GameObject* copy = engine::Object::Instantiate(original, parent);
    copy->name(name);
    // Activation makes the copy visible and also marks it for ClearCopies, which destroys active
    // children only.
    copy->SetActive(true);
    return copy;
}

} // namespace

void LoadTourScene() {
    // With no scene name configured, nothing is loaded and the player stays where they are.
    const std::optional<SceneName> scene = GameConfig::Instance()->GetLoadSceneName(QuestManager::VORLEX_CHAT);
    if (scene) LoadScene(*scene);
}

void QuestItem::Start() {
    if (!_button) return;
    _button->onClick().AddListener(this, [this] { OnButtonClick(); });
}

void QuestItem::Setup(std::int32_t sectionIndex, std::int32_t questIndex, const MissionQuestData& data) {
    const std::int32_t level = Player().GetActiveLevel();
    // Section and index are turned into a position over the whole tour before they are compared
    // with the level. The animator is only ever switched on here; other buttons keep the
    // template's setting.
    if (QuestDataMapper::Instance()->GetProgressIndex(sectionIndex, questIndex) == level) {
        engine::Debug::Log("activeSubIndex: " + std::to_string(questIndex) +
                           "- GetActiveLevel: " + std::to_string(level));
        if (animator) animator->enabled(true);
    }
    _sectionIndex = sectionIndex;
    _questIndex = questIndex;
    const bool locked = data.status == EStatus::Lock;
    if (_button) _button->interactable(!locked);
    // Only the alpha changes: 0.5 shows the background of a locked quest, 0 makes it invisible for
    // a playable one.
    if (_background) {
        engine::Color colour = _background->color();
        colour.a = locked ? 0.5f : 0.0f;
        _background->color(colour);
    }
    if (!data.link.empty() && _icon) {
        engine::Image* icon = _icon.get();
        DownloadFuntion::Instance()->LoadSprite(data.link,
                                                engine::BindTo(icon, [icon](std::shared_ptr<engine::Sprite> sprite) {
                                                    // A null sprite leaves the template's icon in place.
                                                    if (sprite) icon->sprite(std::move(sprite));
                                                }));
    }
    if (_lock) _lock->gameObject()->SetActive(locked);
}

void QuestItem::OnButtonClick() {
    QuestDataMapper& mapper = *QuestDataMapper::Instance();
    const std::int32_t position = mapper.GetProgressIndex(_sectionIndex, _questIndex);
    // A position past the last quest is not stored, so the active level keeps its value; the scene
    // is loaded either way. Storing comes first, so the new level is set before the scene change
    // is requested.
    if (position <= mapper.GetTotalQuest() - 1)
        Player().SetActiveLevel(GameType::VorlexTour, position, mapper.GetTotalQuest() - 1);
    TourSound::Play(std::string("Select"));
    LoadTourScene();
}

void MissionItemNew::SetupStatus(const std::vector<QuestItem::MissionQuestData>& quests) {
    if (!_tempQuestItem || !_questParent) return;
    // Old buttons go first, so a repeated call replaces the row's content instead of adding to it.
    // SectionIndex must already be set, because every button receives it.
    ClearCopies(_questParent.get());
    for (std::size_t i = 0; i < quests.size(); ++i) {
        engine::GameObject* copy = CopyOf(_tempQuestItem, _questParent.get(), "Item(Clone)");
        if (auto* item = copy->GetComponent<QuestItem>())
            item->Setup(SectionIndex, static_cast<std::int32_t>(i), quests[i]);
    }
}

void MissionPanel::Start() {
    // The list is built again on each signal, from the mapper's quest list at that moment. Without
    // a quest manager there is no subscription.
    if (quests) quests->OnQuestDataReady.Add(this, [this] { CreateMission(QuestDataMapper::Instance()->_questList); });
}

void MissionPanel::CreateMission(const std::vector<QuestIconMapper>& sections) {
    if (!tempMissionItem || !missionParent) return;
    ClearCopies(missionParent.get());
    const auto [highSection, highQuest] = HighestPlayable();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto section = static_cast<std::int32_t>(i);
        // With highSection 2, sections 0 and 1 are passed, 2 is active and 3 onwards are locked.
        const EStatus status = section < highSection    ? EStatus::Passed
                               : section == highSection ? EStatus::Active
                                                        : EStatus::Lock;
        engine::GameObject* copy = CopyOf(tempMissionItem, missionParent.get(), "MissionItem(Clone)");
        auto* row = copy->GetComponent<MissionItemNew>();
        // A template without the row component still leaves its copy in the list, just not filled
        // in.
        if (!row) continue;
        row->_status = status;
        row->Title(sections[i].title);
        row->SectionIndex = section;
        std::vector<QuestItem::MissionQuestData> quests;
        for (std::size_t q = 0; q < sections[i].quests.size(); ++q) {
            // Quests take over their section's status, except in the active section, which is
            // split at highQuest: with highQuest 1 of 4, quests 0 and 1 are passed, 2 and 3
            // locked. Buttons therefore never receive Active.
            EStatus questStatus = status;
            if (status == EStatus::Active)
                questStatus = static_cast<std::int32_t>(q) <= highQuest ? EStatus::Passed : EStatus::Lock;
            quests.push_back({questStatus, sections[i].quests[q].image});
        }
        // The row passes its SectionIndex on to the buttons, so this call has to follow the
        // assignment above.
        row->SetupStatus(quests);
    }
    // The list opens at the active level's section; a single section is at the top.
    StartCoroutine([](MissionPanel* panel, std::size_t count) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(kScrollDelay);
        // Tested after the wait, so that it reflects the scrollbar at the time of use.
        if (!panel->scrollbar) co_return;
        std::int32_t index = 0;
        const std::int32_t section =
            QuestDataMapper::Instance()->GetCurrentQuestSectionIndex(index, Player().GetActiveLevel());
        // Value 1 is the top and 0 the bottom. With 5 sections, section 1 gives 1 - 1/4 = 0.75 and
        // section 4 gives 0. The count test also prevents a division by zero for a single section.
        panel->scrollbar->value(count > 1 ? 1.0f - static_cast<float>(section) / static_cast<float>(count - 1) : 1.0f);
    }(this, sections.size()));
}

void MissionPanel::OnClickMission() {
    TourSound::Play(std::string("Select"));
    LoadTourScene();
}

void MissionPanel::BacktoMenu() {
    TourSound::Play(std::string("Select"));
    LoadScene(SceneName::newLearningPath);
}

void MissionPanel::ResetData() {
    TourSound::Play(std::string("Select"));
    // The reset covers this game type and is done before the scene change is requested.
    Player().Reset(GameType::VorlexTour);
    LoadScene(SceneName::Office);
}
