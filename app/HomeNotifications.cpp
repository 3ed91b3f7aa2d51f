#include "app/HomeNotifications.h"

#include "backend/notifications/FirebaseSolutionCenter.h"
#include "backend/notifications/ProcessDeepLinkNotification.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace vorlex {
namespace {

// Puts the stored message token on the account before the home scene's first frame; the
// first use of the push centre also starts the push client.
class HomeMessageToken : public engine::MonoBehaviour {
protected:
    void Start() override {
        if (!LocalDataPlayer::ActiveWexa()) FirebaseSolutionCenter::Instance()->AssignMessageTokenToUser();
    }
};

} // namespace

void BuildHomeNotifications(engine::Scene) {
    engine::GameObject* router = engine::GameObject::Create("ProcessDeepLinkNotification");
    router->AddComponent<HomeMessageToken>();
    router->AddComponent<ProcessDeepLinkNotification>();
}

} // namespace vorlex
