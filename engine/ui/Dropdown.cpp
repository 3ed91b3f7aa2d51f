/*
 * Keeps a dropdown's caption in step with its options and builds the item list on demand. The
 * setters for the caption and the options end in RefreshShownValue, which reads options_ and
 * value_. Show fills items_ with toggles parented to the template and sets list_, which is what
 * marks the list as open; Hide undoes both. A toggle's change passes its index through value to
 * Set, and the list is hidden afterwards.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void Dropdown::captionText(Text* value) {
    captionText_ = value;
    RefreshShownValue();
}

void Dropdown::captionImage(Image* value) {
    captionImage_ = value;
    RefreshShownValue();
}

void Dropdown::options(std::vector<OptionData> value) {
    options_ = std::move(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
    options_.insert(options_.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (const auto& image : images) options_.push_back({"", image});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Assigned directly rather than through Set, so clearing the options raises no
    // onValueChanged_.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int32_t input, bool sendCallback) {
    // An empty list has to leave here, because the clamp below would get an upper bound of -1.
    if (input == value_ || options_.empty()) return;
    value_ = Mathf::Clamp(input, 0, static_cast<int32_t>(options_.size()) - 1);
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = nullptr;
    // options() hands out the vector itself, so it can shrink without value_ following. With
    // value_ 4 and two options left, the caption shows option 1 while value_ stays 4.
    if (!options_.empty()) shown = &options_[static_cast<size_t>(Mathf::Clamp(value_, 0, static_cast<int32_t>(options_.size()) - 1))];
    if (Text* caption = captionText_.get()) caption->text(shown ? shown->text : std::string());
    if (Image* image = captionImage_.get()) {
        image->sprite(shown ? shown->image : nullptr);
        image->enabled(image->sprite() != nullptr);
    }
}

void Dropdown::Show() {
    RectTransform* templateRect = template_.get();
    // The IsExpanded test keeps a second click from building another set of items over the open
    // list.
    if (!IsActive() || !IsInteractable() || IsExpanded() || !templateRect) return;
    templateRect->gameObject()->SetActive(true);
    list_ = templateRect;
    items_.clear();
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = GameObject::CreateWith<RectTransform>("Item " + std::to_string(i) + ": " + options_[i].text);
        item->transform()->SetParent(templateRect, false);
        auto* toggle = item->AddComponent<Toggle>();
        // The state is set silently and before the listener is attached, so building the list does
        // not count as a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int32_t>(i) == value_);
        int32_t index = static_cast<int32_t>(i);
        // The bool is ignored: a change on the current item leaves value_ alone, since Set returns
        // early, and just closes the list.
        toggle->onValueChanged.AddListener(this, [this, index](bool) {
            // The dropdown's own listeners, which value() runs, may destroy it.
            Ref<Dropdown> self(this);
            value(index);
            if (self) Hide();
        });
        items_.emplace_back(toggle);
    }
}

void Dropdown::Hide() {
    RectTransform* list = list_.get();
    if (!list) return;
    // Items are destroyed one by one because their parent is the template itself, which is merely
    // deactivated and serves the next Show.
    for (const Ref<Toggle>& item : items_)
        if (item) Object::Destroy(item->gameObject());
    items_.clear();
    list->gameObject()->SetActive(false);
    list_ = nullptr;
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

} // namespace engine
