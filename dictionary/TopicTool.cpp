/*
 * Builds and runs a breadcrumb bar whose crumbs each carry an action. Both SetTopic variants go
 * through AddCrumb, which has CreateItem make the objects and then stores the action and key. The
 * lists activeObject, actions and keys run in parallel, one entry per crumb, and must grow and
 * shrink together. A click reaches CallFuntionIndex, which runs the crumb's action and cuts off
 * the crumbs after it.
 */
#include "dictionary/TopicTool.h"

#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalization.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Vector2 kTopicSize{220.0f, 60.0f};
constexpr engine::Vector2 kArrowSize{40.0f, 60.0f};
constexpr float kBarWidth = 1280.0f;
constexpr float kRowWidth = 1160.0f;
constexpr engine::Vector2 kHomeAt{-600.0f, 0.0f};
constexpr engine::Vector2 kRowAt{40.0f, 0.0f};

} // namespace

TopicTool* TopicTool::Build(engine::Transform* parent) {
    engine::RectTransform* bar = QuorUI::MakeRect("TopicTool", parent, {kBarWidth, kTopicSize.y});
    auto* tool = bar->gameObject()->AddComponent<TopicTool>();
    // The bar's height serves for both sides, which makes the home button a 60 by 60 square.
    tool->homeBtn = QuorUI::MakeButton("HomeButton", bar, {kTopicSize.y, kTopicSize.y}, kHomeAt);
    engine::RectTransform* row = QuorUI::MakeRect("Topics", bar, {kRowWidth, kTopicSize.y});
    row->anchoredPosition(kRowAt);
    row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    tool->content = row;
    return tool;
}

void TopicTool::Start() {
    if (!homeBtn) return;
    // Home acts as a click on the first crumb, so it runs that crumb's action and removes the
    // later ones.
    homeBtn->onClick().AddListener(this, [this] { CallFuntionIndex(0); });
}

engine::GameObject* TopicTool::CreateItem() {
    engine::Transform* row = content ? content.get() : transform();
    std::vector<engine::Ref<engine::GameObject>> group;
    // The count before adding is the new crumb's index. The first crumb gets no arrow; the third
    // has index 2 and a group of "Arrow2" and "Topic2", so both are destroyed together later.
    const std::size_t index = activeObject.size();
    if (index > 0) {
        engine::Text* arrow = QuorUI::MakeText("Arrow" + std::to_string(index), row, {.size = kArrowSize}, ">");
        group.emplace_back(arrow->gameObject());
    }
    engine::Button* crumb = QuorUI::MakeButton("Topic" + std::to_string(index), row, kTopicSize, {0.0f, 0.0f});
    QuorUI::MakeText("Text", crumb->transform(), QuorUI::Fill());
    group.emplace_back(crumb->gameObject());
    activeObject.push_back(std::move(group));
    return crumb->gameObject();
}

void TopicTool::SetTopic(const std::string& txt, std::function<void()> callback) {
    AddCrumb(txt, true, std::move(callback));
}

void TopicTool::SetTopicNoneLocalization(const std::string& txt, std::function<void()> callback) {
    AddCrumb(txt, false, std::move(callback));
}

void TopicTool::AddCrumb(const std::string& txt, bool localised, std::function<void()> callback) {
    engine::GameObject* crumb = CreateItem();
    auto* label = crumb->GetComponentInChildren<engine::Text>(true);
    label->text(localised ? StringExtension::Translate(txt) : txt);
    // The component keeps the untranslated key, while the label already shows the translation.
    if (localised) label->gameObject()->AddComponent<Localization::UILocalization>()->Key = txt;
    // Taken before the push, so it is the position of this action. It stays right for as long as
    // the crumb exists, because cutting removes entries from the end.
    const int index = static_cast<int>(actions.size());
    actions.push_back(std::move(callback));
    keys.push_back(txt);
    crumb->GetComponent<engine::Button>()->onClick().AddListener(this, [this, index] { CallFuntionIndex(index); });
}

void TopicTool::CallFuntionIndex(int index) {
    QuorUI::PlayNamedSound("Click");
    if (index < 0 || static_cast<std::size_t>(index) >= actions.size()) return;
    // The action may set the bar anew, so it runs on its own copy.
    std::function<void()> action = actions[static_cast<std::size_t>(index)];
    QuorSafetyAction::SafeInvoke(action);
    // With four crumbs and a click on index 1, keep is 2, so groups 2 and 3 go, arrows included.
    const std::size_t keep = static_cast<std::size_t>(index) + 1;
    // The size is read after the action has run, so a bar that the action emptied leaves nothing
    // to cut.
    if (actions.size() <= keep) return;
    for (std::size_t i = keep; i < activeObject.size(); ++i)
        for (const auto& object : activeObject[i])
            if (object) engine::Object::Destroy(object.get());
    actions.resize(keep);
    activeObject.resize(keep);
    keys.resize(keep);
}

// The objects are destroyed before the lists that refer to them are cleared. The next crumb then
// starts again at index 0, without an arrow.
void TopicTool::Reset() {
    for (const auto& group : activeObject)
        for (const auto& object : group)
            if (object) engine::Object::Destroy(object.get());
    actions.clear();
    activeObject.clear();
    keys.clear();
}
