#pragma once
#include "playroom/world/QuestRecords.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zerezore3V::UIDaily {

// A line of the quick list: the quest's title, yellow, bold and ticked once done.
class QuickQuestItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> activeObj;

    void Setup(const QuestData& data, bool completed);
};

// The display's short list of up to three unclaimed daily quests, done ones first; hidden
// when no daily quest is left.
class QuickQuestsPanel : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kRows = 3;

    // A line (QuickQuestItem), made under `itemParent`.
    engine::ObjectTemplate itemPf;
    engine::Ref<engine::Transform> itemParent;
    std::vector<engine::Ref<engine::GameObject>> activeList;
    bool isAdd = false;

    void UpdateUI();
    void OnQuestProgression(const std::string& id, std::int32_t count, bool completed);
    void OnClaimQuestReward(const std::string& id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ListenerId progressionListener_ = 0;
    engine::ListenerId claimListener_ = 0;
};

} // namespace Zerezore3V::UIDaily
