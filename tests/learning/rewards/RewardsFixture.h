#pragma once
#include "learning/ActivityManager.h"
#include "learning/CoinService.h"
#include "learning/rewards/ActivityReward.h"
#include "learning/rewards/RepeatPopup.h"
#include "learning/rewards/ResultParticleManage.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/StoreReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

#include <string>

namespace rewards_testing {

// A loaded coin table without entries on top of a learning or home fixture,
// whose server answers the jewel routes with its catch-all reply (no balance);
// the end-of-game seams are the reward screens'.
template <typename Base>
class RewardsFixture : public Base {
protected:
    RewardsFixture() {
        for (const char* name : {"MiniChatMenu"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        CoinService::Instance()->coinConfig.emplace();
        ActivityManager::showActivityReward = ActivityReward::ShowActivityReward;
        ActivityManager::nextHomeCell = ActivityReward::NextHomeCell;
        this->manager->waitOnLoadEnd = 0.1f;
    }

    static ResultParticleManage* Panel() { return engine::Object::FindObjectOfType<ResultParticleManage>(); }
    static RepeatPopup* Popup() { return engine::Object::FindObjectOfType<RepeatPopup>(); }

    // Collects the coins of the open coin screen and waits for the repeat popup.
    void CollectCoins() {
        ASSERT_TRUE(this->RunUntil([] { return Panel() && Panel()->coinShowCount->gameObject()->activeSelf(); }));
        Panel()->coinNextButton->onClick().Invoke();
        ASSERT_TRUE(this->RunUntil([] { return Popup() != nullptr; }));
    }

    // The bodies of the jewel credits the server has received so far.
    std::vector<std::string> Credits() const {
        std::vector<std::string> bodies;
        for (const auto& request : this->server.Requests())
            if (request.method == "POST" && request.path == "/api/reward/child") bodies.push_back(request.body);
        return bodies;
    }
};

} // namespace rewards_testing
