#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemUnityEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;
class Sprite;
class Text;
class Toggle;

// A selectable showing the chosen option in its caption. A click or a
// submit shows the list: the template object is activated and gets one item
// per option, named "Item <index>: <text>", each an object with a Toggle (on
// for the current value); clicking an item chooses it and hides the list.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    class DropdownEvent : public UnityEvent<int32_t> {};

    RectTransform* templateRect() const { return template_.get(); }
    void templateRect(RectTransform* value) { template_ = value; }
    Text* captionText() const { return captionText_.get(); }
    void captionText(Text* value);
    Image* captionImage() const { return captionImage_.get(); }
    void captionImage(Image* value);

    std::vector<OptionData>& options() { return options_; }
    void options(std::vector<OptionData> value);
    void AddOptions(const std::vector<OptionData>& added);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& images);
    // Removes every option; the value becomes 0.
    void ClearOptions();

    int32_t value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes.
    void value(int32_t input) { Set(input, true); }
    void SetValueWithoutNotify(int32_t input) { Set(input, false); }
    DropdownEvent& onValueChanged() { return onValueChanged_; }
    void onValueChanged(DropdownEvent value) { onValueChanged_ = std::move(value); }

    // Shows the chosen option's text and image in the caption.
    void RefreshShownValue();
    bool IsExpanded() const { return list_ != nullptr; }
    void Show();
    void Hide();
    // The item objects of the shown list, in option order.
    const std::vector<Ref<Toggle>>& items() const { return items_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int32_t input, bool sendCallback);

    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    std::vector<OptionData> options_;
    int32_t value_ = 0;
    DropdownEvent onValueChanged_;
    Ref<RectTransform> list_;
    std::vector<Ref<Toggle>> items_;
};

} // namespace engine
