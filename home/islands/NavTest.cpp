#include "home/islands/NavTest.h"

#include "home/islands/IslandsLayoutController.h"
#include "home/islands/TopicRecords.h"
#include "learning/HomeDataCenter.h"

#include <memory>
#include <vector>

void NavTest::Start() {
    engine::Ref<NavTest> self = this;
    HomeDataCenter::Instance()->Init(
        [self] {
            if (!self || !self->LayoutController) return;
            const auto& list = HomeDataCenter::Instance()->TopicList();
            self->LayoutController->Initialize(std::make_shared<std::vector<TopicGroupData>>(
                list ? ToTopicGroupData(*list) : std::vector<TopicGroupData>{}));
            self->LayoutController->Snap(0);
            self->isInit = true;
        },
        false);
}

void NavTest::OnEnable() {
    if (isInit && LayoutController) LayoutController->Snap(0);
}
