/*
 * Builds a topic's rows anew whenever the Data setter hands it a topic: the old rows are
 * destroyed, the element is resized for the new group count, then the title row and group rows are
 * made in that order.
 */
#include "home/newhome/TopicItemElement.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

engine::VerticalLayoutGroup* TopicItemElement::Layout() {
    if (!_layout) {
        _layout = GetComponent<engine::VerticalLayoutGroup>();
        if (!_layout) _layout = gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    }
    return _layout.get();
}

void TopicItemElement::Setup(const TopicGroupData& topic) {
    if (topicTxt) topicTxt->text(topic.title);
    // A reference may have gone empty since the last set-up, hence the check before destroying.
    for (auto& row : _activeObj)
        if (row) engine::Object::Destroy(row.get());
    _activeObj.clear();

    const auto groups = static_cast<float>(topic.cellsData.size());
    // The title and n groups make n + 1 rows with n gaps. Three groups at the default height of 85
    // with a spacing of 10 give 30 + 255 + 50 = 335.
    RectTransform()->sizeDelta(
        {kWidth, Layout()->spacing() * groups + groups * static_cast<float>(cellHeight) + kTitleHeight});

    if (engine::GameObject* title = CreateTitleCell(transform())) _activeObj.emplace_back(title);
    for (const HomeGroupData& group : topic.cellsData) {
        engine::GameObject* row = CreateCell(transform());
        if (!row) continue;
        // Every row gets index 0 and the percent of the whole topic, not of its group.
        QuorSafetyAction::SafeInvoke(setupCell, row, group, 0, topic.percent);
        _activeObj.emplace_back(row);
    }
    if (lockGroupObj) lockGroupObj->SetActive(false);
}

engine::GameObject* TopicItemElement::CreateRow(const engine::ObjectTemplate& row, engine::Transform* parent) {
    // An empty template gives null, and Setup then leaves the row out, though the height above
    // still counts it.
    if (!row) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(row, transform());
    made->SetActive(true);
    made->transform()->SetParent(parent, false);
    return made;
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics topicItemElementStatics(TopicItemElement::setupCell);

} // namespace
