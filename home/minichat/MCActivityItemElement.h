#pragma once
#include "learning/UnitInfo.h"

#include "foundation/ui/PooledElement.h"

#include "engine/core/Ref.h"

class ChatRoomItem;

namespace newLearningPath {

// An activity tile of the mini-chat panel: the chat-room entry on the same
// object shows the activity.
class MCActivityItemElement : public Assets::Scripts::PooledScrollList::PooledElement<ActivityInfo> {
public:
    // The chat-room entry of the element's object, looked up on first use.
    ChatRoomItem* Item() const;

    ActivityInfo Data() const override;
    void Data(const ActivityInfo& value) override;

private:
    mutable engine::Ref<ChatRoomItem> _item;
};

} // namespace newLearningPath
