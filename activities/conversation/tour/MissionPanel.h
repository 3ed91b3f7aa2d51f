#pragma once
#include "seams/activities/QuestIconMapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QuestManager;

// A mission row with one star per quest of its section.
class MissionItem : public engine::MonoBehaviour {
public:
    enum class EStatus { Lock = 0, Active = 1, Passed = 2 };

    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseUp = 0.5f;
    static constexpr float kPulseDown = 0.2f;

    engine::Ref<engine::Text> _label;
    std::array<engine::Ref<engine::Image>, 2> _statusImages;
    engine::Ref<engine::Button> _playButton;
    // A star's template (its first child is the lit star) and where its copies go.
    engine::ObjectTemplate _tempStar;
    engine::Ref<engine::Transform> _starParent;
    std::int32_t SectionIndex = 0;

    EStatus Status() const { return _status; }
    void Status(EStatus value);
    void Title(const std::string& value) {
        if (_label) _label->text(value);
    }
    // One star per entry, lit when true; the star at scaleIndex (none for -1) pulses.
    void SetupSubMission(const std::vector<bool>& lit, int scaleIndex);

protected:
    EStatus _status = EStatus::Lock;
};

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
    engine::Ref<QuestManager> quests; // its list is shown each time a quest has been loaded

    void CreateMission(const std::vector<QuestIconMapper>& sections);
    void OnClickMission();
    void BacktoMenu();
    void ResetData();

protected:
    void Start() override;
};

// Opens the town scene that the remote configuration names for the tour.
void LoadTourScene();
