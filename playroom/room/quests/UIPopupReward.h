#pragma once
#include "foundation/ui/UIPanelBehaviour.h"
#include "playroom/world/RewardData.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Zerezore3V::UIDaily {

// One reward of the pop-up: its picture and its number.
class UIRewardItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;

    void Setup(const RewardData& reward);
};

// Lists the rewards of every reached, unclaimed daily step; its button claims them all and
// pays their coins.
class UIPopupReward : public UIPanelBehaviour {
public:
    // A row: a UIRewardItem, made under `itemParent`.
    engine::ObjectTemplate itemPf;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<engine::Button> claimBtn;
    std::vector<engine::Ref<engine::GameObject>> activeItems;
    engine::Event<> onClickClaim;

    void Setup(const std::vector<RewardData>& rewards);

protected:
    void Start() override;
};

} // namespace Zerezore3V::UIDaily
