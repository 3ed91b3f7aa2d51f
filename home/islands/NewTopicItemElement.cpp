/*
 * Builds one island's content from its topic: the title, then freshly placed checkpoints, each set
 * up with the group of the same index.
 */
#include "home/islands/NewTopicItemElement.h"

#include "home/islands/NavCheckPointItem.h"
#include "home/islands/RouteCheckPoints.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void NewTopicItemElement::Setup(const TopicGroupData& groupData) {
    if (topicTxt) topicTxt->text(groupData.title);
    CreateCheckPoint(static_cast<std::int32_t>(groupData.cellsData.size()));
    // Bounded by the objects made, not by the groups, since placement yields none when the route
    // cannot be read.
    for (std::size_t i = 0; i < activeObj.size(); ++i)
        if (auto* checkpoint = activeObj[i]->GetComponent<NavCheckPointItem>())
            checkpoint->Setup(groupData.cellsData[i]);
}

const std::vector<engine::Ref<engine::GameObject>>& NewTopicItemElement::CreateCheckPoint(std::int32_t amount) {
    engine::Transform* parent = routeParent ? routeParent.get() : transform();
    return RouteCheckPoints::Place(itemPf, parent, amount, engine::Vector3::one(), activeObj);
}
