#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

class StoryManager;

// A tag button of the story list: its name is a lesson name, or "All". A tap
// shows the activities of its tag and marks it as the selected one.
class StoryTagButton : public engine::MonoBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Text> tag_txt;
    engine::Ref<engine::Button> tagBtn;
    engine::Ref<StoryManager> manager;

    const std::string& TagName() const { return tagName; }
    // The object, the label and the tag all take the name.
    void SetTag(const std::string& name);
    void Select();
    void UnSelect();
    void OnClick();

protected:
    void Awake() override;

private:
    void Look(const char* background, const char* label);

    std::string tagName;
};
