#pragma once
#include "playroom/world/RewardData.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Transform;
} // namespace engine

// The full-screen card of the total track's reached rewards, one row each, with the button
// that takes them.
class UIDisplayTotalReward : public engine::MonoBehaviour {
public:
    // A row: its first child shows the reward's picture, its second the name.
    class Item : public engine::MonoBehaviour {
    public:
        void Setup(const std::string& icon_uri, const std::string& displayName);
    };

    engine::Event<> onClaimReward;
    engine::Ref<engine::Button> claimBtn;      // set on the template
    engine::ObjectTemplate itemPf;             // set on the template
    engine::Ref<engine::Transform> itemParent; // set on the template: where the rows go
    engine::Ref<engine::Animator> anim;        // set on the template

    void SetReward(const std::vector<Zerezore3V::RewardData>& rewards);
    void Show();
    void Close();

    // Registers the card's template under TotalRewardChecker::kCardTemplate.
    static void Register();

protected:
    void Start() override;
};
