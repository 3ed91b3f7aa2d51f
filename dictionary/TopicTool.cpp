#include "dictionary/TopicTool.h"

#include "backend/localization/StringExtension.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Object.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Vector2 kTopicSize{220.0f, 60.0f};

} // namespace

TopicTool* TopicTool::Build(engine::Transform* parent) {
    engine::RectTransform* bar = QuorUI::MakeRect("TopicTool", parent, {1280.0f, kTopicSize.y});
    auto* tool = bar->gameObject()->AddComponent<TopicTool>();
    tool->homeButton = QuorUI::MakeButton("HomeButton", bar, {kTopicSize.y, kTopicSize.y}, {-600.0f, 0.0f});
    engine::RectTransform* row = QuorUI::MakeRect("Topics", bar, {1160.0f, kTopicSize.y});
    row->anchoredPosition({40.0f, 0.0f});
    row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    tool->content = row;
    return tool;
}

void TopicTool::Awake() {
    if (!homeButton) return;
    engine::Ref<TopicTool> self(this);
    homeButton->onClick().AddListener([self] {
        if (self) self->Tap(0);
    });
}

void TopicTool::Reset() {
    for (const auto& button : buttons)
        if (button) engine::Object::Destroy(button.get());
    buttons.clear();
    actions.clear();
    keys.clear();
}

void TopicTool::SetTopic(const std::string& key, std::function<void()> action) {
    const std::size_t index = buttons.size();
    const std::string label = (index > 0 ? "> " : "") + StringExtension::Translate(key);
    engine::Button* button = QuorUI::MakeButton("Topic" + std::to_string(index), content ? content.get() : transform(),
                                                kTopicSize, {0.0f, 0.0f});
    QuorUI::MakeWith<engine::Text>("Text", button->transform(), kTopicSize)->text(label);
    engine::Ref<TopicTool> self(this);
    button->onClick().AddListener([self, index] {
        if (self) self->Tap(index);
    });
    buttons.emplace_back(button->gameObject());
    actions.push_back(std::move(action));
    keys.push_back(key);
}

void TopicTool::Tap(std::size_t index) {
    QuorUI::PlayNamedSound("Click");
    if (index < actions.size()) {
        // The action may set the bar anew, so it runs on its own copy.
        std::function<void()> action = actions[index];
        for (std::size_t i = buttons.size(); i > index + 1; --i) {
            if (buttons[i - 1]) engine::Object::Destroy(buttons[i - 1].get());
            buttons.pop_back();
            actions.pop_back();
            keys.pop_back();
        }
        QuorSafetyAction::SafeInvoke(action);
    }
}
