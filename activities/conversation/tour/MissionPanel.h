#pragma once
#include "activities/records/QuestIconMapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MissionItem {
enum class EStatus { Lock = 0, Active = 1, Passed = 2 };
} // namespace MissionItem

// A quest button of a section row.
class QuestItem : public engine::MonoBehaviour {
public:
    struct MissionQuestData {
        MissionItem::EStatus status = MissionItem::EStatus::Lock;
        std::string link; // the quest's icon
    };

    engine::Ref<engine::Image> _icon, _lock, _background;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Behaviour> animator; // on for the quest to play next
    std::int32_t _questIndex = -1;
    std::int32_t _sectionIndex = -1;

    void Setup(std::int32_t sectionIndex, std::int32_t questIndex, const MissionQuestData& data);
    // Makes this quest the one to play and opens the town.
    void OnButtonClick();

protected:
    void Start() override;
};

// A section row of the mission list with its quest buttons.
class MissionItemNew : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> _label;
    // The quest button's template and where its copies go.
    engine::ObjectTemplate _tempQuestItem;
    engine::Ref<engine::Transform> _questParent;
    MissionItem::EStatus _status = MissionItem::EStatus::Lock;
    std::int32_t SectionIndex = 0;

    void Title(const std::string& value) {
        if (_label) _label->text(value);
    }
    void SetupStatus(const std::vector<QuestItem::MissionQuestData>& quests);
};

// The tour's mission list: one row per section, statuses by the highest
// playable section and quest.
class MissionPanel : public engine::MonoBehaviour {
public:
    static constexpr float kScrollDelay = 0.25f;

    // The section row's template and where its copies go.
    engine::ObjectTemplate tempMissionItem;
    engine::Ref<engine::Transform> missionParent;
    engine::Ref<engine::Scrollbar> scrollbar;

    void CreateMission(const std::vector<QuestIconMapper>& sections);
    void OnClickMission();
    void BacktoMenu();
    void ResetData();

protected:
    void Start() override;
};

// Opens the town scene that the remote configuration names for the tour.
void LoadTourScene();
