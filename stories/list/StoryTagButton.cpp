/*
 * Colours a tag button and turns its click into a filter of the story list.
 */
#include "stories/list/StoryTagButton.h"

#include "stories/list/StoryManager.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/core/GameObject.h"

namespace {

constexpr const char* kAllTag = "All";

} // namespace

void StoryTagButton::Awake() {
    if (tagBtn) tagBtn->onClick().AddListener(this, [this] { OnClick(); });
}

void StoryTagButton::SetTag(const std::string& name) {
    // The object's name is what OnClick compares with "All", so it must stay equal to the tag.
    gameObject()->name(name);
    if (tag_txt) tag_txt->text(name);
    tagName = name;
}

void StoryTagButton::Select() { Look("6161F7", "FFFFFF"); }

void StoryTagButton::UnSelect() { Look("E6E7E8", "808080"); }

void StoryTagButton::Look(const char* background, const char* label) {
    if (tagBtn)
        if (engine::Image* image = tagBtn->image()) image->color(ColorExtensions::HexToColor(background));
    if (tag_txt) tag_txt->color(ColorExtensions::HexToColor(label));
}

void StoryTagButton::OnClick() {
    if (!manager) return;
    // All tags are greyed first and this one coloured last; the other way round it would end up
    // grey too.
    manager->UnSelectAllTag();
    // "All" needs its own path, as LoadItem would look for lessons of that name.
    if (gameObject()->name() == kAllTag) manager->EnableAllItem();
    else manager->LoadItem(tagName);
    Select();
}
