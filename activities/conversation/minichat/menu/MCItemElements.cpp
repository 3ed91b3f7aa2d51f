/*
 * Joins the pooled lists to what they display. An activity element holds no data itself but reads
 * and writes it through the MCActivityItem on its own object, while a lesson element stores its
 * lesson, draws it as a tile and reports taps through its callback.
 */
#include "activities/conversation/minichat/menu/MCItemElements.h"

#include "activities/conversation/minichat/menu/MCActivityItem.h"

#include "learning/entry/LessonTile.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace MiniChat {

MCActivityItem* MCActivityItemElement::Item() const {
    // Only a found component is kept, so a lookup that finds nothing is tried again on the next
    // call.
    if (!_item) _item = GetComponent<MCActivityItem>();
    return _item.get();
}

ActivityInfo MCActivityItemElement::Data() const {
    MCActivityItem* item = Item();
    return item ? item->Info() : ActivityInfo{};
}

void MCActivityItemElement::Data(const ActivityInfo& value) {
    if (MCActivityItem* item = Item()) item->Setup(value);
}

void MCLessonItemElement::Setup(const LessonInfo& value) { ShowLessonTile(text.get(), img.get(), value); }

void MCLessonItemElement::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    // The pointer leads to the element's own _data, which the next Data call overwrites; a
    // receiver that needs the lesson longer must copy it.
    button->onClick().AddListener(this, [this] { QuorSafetyAction::SafeInvoke(selected, &_data); });
}

} // namespace MiniChat
