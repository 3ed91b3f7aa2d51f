/*
 * Stores no activity of its own: reads and writes both go to the ChatRoomItem on the same object.
 */
#include "home/minichat/MCActivityItemElement.h"

#include "home/playground/ChatRoomItem.h"

#include "engine/core/GameObject.h"

namespace newLearningPath {

ChatRoomItem* MCActivityItemElement::Item() const {
    if (!_item) _item = GetComponent<ChatRoomItem>();
    return _item.get();
}

ActivityInfo MCActivityItemElement::Data() const {
    ChatRoomItem* item = Item();
    // Without a chat-room entry a default activity is returned, and the setter below drops its
    // value.
    return item ? item->Info() : ActivityInfo{};
}

void MCActivityItemElement::Data(const ActivityInfo& value) {
    if (ChatRoomItem* item = Item()) item->Setup(value);
}

} // namespace newLearningPath
