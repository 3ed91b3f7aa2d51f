/*
 * Loads the home data on start, converts its topics to island data and fills the row before
 * snapping, since the snap searches that data.
 */
#include "home/islands/NavTest.h"

#include "home/islands/IslandsLayoutController.h"
#include "home/islands/TopicRecords.h"
#include "learning/HomeDataCenter.h"

#include <memory>
#include <vector>

#include "engine/core/OwnerBound.h"

void NavTest::Start() {
    HomeDataCenter::Instance()->Init(
        engine::BindTo(this,
                       [this] {
                           if (!LayoutController) return;
                           const auto& list = HomeDataCenter::Instance()->TopicList();
                           LayoutController->Initialize(std::make_shared<std::vector<TopicGroupData>>(
                               list ? ToTopicGroupData(*list) : std::vector<TopicGroupData>{}));
                           LayoutController->Snap(0);
                           isInit = true;
                       }),
        false);
}

void NavTest::OnEnable() {
    // The first enable comes before the data is loaded, so isInit holds the snap back until the
    // row is filled.
    if (isInit && LayoutController) LayoutController->Snap(0);
}
