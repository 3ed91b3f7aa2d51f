#include "home/islands/HomeGroupChoice.h"

#include "home/page/HomePagePanel.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/Object.h"

namespace HomeGroupChoice {

void Choose(const std::string& groupId) {
    HomeDataCenter::SetGroupIndex(HomeDataCenter::Instance()->GetGroupIndexById(groupId));
    // A scene without the home page has nothing to reload.
    if (auto* panel = engine::Object::FindObjectOfType<HomePagePanel>()) panel->SetProcess();
}

} // namespace HomeGroupChoice
