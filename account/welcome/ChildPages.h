#pragma once
#include "account/welcome/PageBehaviour.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class InputField;
class Toggle;
class ToggleGroup;
} // namespace engine

namespace newUI::Welcome {

// The first child's name; the next button goes on to the age page once a
// name is typed.
class ChildNamePage : public PageBehaviour {
public:
    std::string GetValue() const;
    // A non-empty word goes on to the age page; an empty one does nothing.
    void ValidateInput(const std::string& word);

    engine::Ref<engine::InputField> nameField;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> skipBtn;

protected:
    void Start() override;
};

// The choice of guide character; none chosen is allowed.
class SelectGuide : public PageBehaviour {
public:
    // Whether the first guide is chosen.
    bool GetValue() const;
    engine::ToggleGroup* toggleGroup() const;
    // Creates the first child, then stops the page's video and moves on to
    // the help page.
    void ValidateData();

    engine::Ref<engine::Toggle> dovoToggle;
    engine::Ref<engine::Toggle> piraToggle;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> skipBtn;
    engine::Ref<engine::Button> backBtn;

protected:
    void Start() override;
};

// The closing page: its button opens the home scene.
class HelpChildPage : public PageBehaviour {
public:
    engine::Ref<engine::Button> nextBtn;

protected:
    void Start() override;
};

} // namespace newUI::Welcome
