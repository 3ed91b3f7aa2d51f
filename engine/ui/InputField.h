#pragma once
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/EventSystemUnityEvent.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Graphic;
class Text;

// A single- or multi-line text field. Text typed while it is focused comes in
// through ProcessText (the app's runner and tests inject it there); each
// accepted character raises onValueChanged. The content type sets the line
// type, the input type and the validation applied to typed and assigned text.
// Focus comes with a click or a select and starts at the next LateUpdate;
// Return in a single-line field submits (onSubmit, then onEndEdit as the
// field loses focus). The label shows the text (asterisks for passwords) and
// the placeholder shows while the text is empty.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    ENGINE_NESTED_ENUM_NAMES(ContentType, {ContentType::Standard, "Standard"},
                             {ContentType::Autocorrected, "Autocorrected"},
                             {ContentType::IntegerNumber, "IntegerNumber"},
                             {ContentType::DecimalNumber, "DecimalNumber"},
                             {ContentType::Alphanumeric, "Alphanumeric"}, {ContentType::Name, "Name"},
                             {ContentType::EmailAddress, "EmailAddress"}, {ContentType::Password, "Password"},
                             {ContentType::Pin, "Pin"}, {ContentType::Custom, "Custom"})

    class OnChangeEvent : public UnityEvent<const std::string&> {};
    class SubmitEvent : public UnityEvent<const std::string&> {};

    const std::string& text() const { return text_; }
    void text(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

    ContentType contentType() const { return contentType_; }
    void contentType(ContentType value);
    LineType lineType() const { return lineType_; }
    void lineType(LineType value);
    InputType inputType() const { return inputType_; }
    void inputType(InputType value);
    CharacterValidation characterValidation() const { return characterValidation_; }
    void characterValidation(CharacterValidation value);
    // In UTF-16 code units; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void characterLimit(int value);
    bool readOnly() const { return readOnly_; }
    void readOnly(bool value) { readOnly_ = value; }
    char asteriskChar() const { return asteriskChar_; }
    void asteriskChar(char value);
    bool multiLine() const { return lineType_ != LineType::SingleLine; }

    Text* textComponent() const { return textComponent_.get(); }
    void textComponent(Text* value);
    Graphic* placeholder() const { return placeholder_.get(); }
    void placeholder(Graphic* value);

    OnChangeEvent& onValueChanged() { return onValueChanged_; }
    void onValueChanged(OnChangeEvent value) { onValueChanged_ = std::move(value); }
    SubmitEvent& onEndEdit() { return onEndEdit_; }
    void onEndEdit(SubmitEvent value) { onEndEdit_ = std::move(value); }
    SubmitEvent& onSubmit() { return onSubmit_; }
    void onSubmit(SubmitEvent value) { onSubmit_ = std::move(value); }

    bool isFocused() const { return allowInput_; }
    // Focuses the field at the next LateUpdate (when active and interactable).
    void ActivateInputField();
    // Ends editing: raises onEndEdit when it was focused.
    void DeactivateInputField();
    // Typed text: characters are validated and appended; '\b' erases the last
    // character; '\n' or '\r' submits a single-line or submit-on-return field.
    // Ignored unless focused and writable.
    void ProcessText(const std::string& typed);
    // Shows the text in the label (after a content-type change, say).
    void ForceLabelUpdate() { UpdateLabel(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // The character to insert for ch typed at pos of text, or 0 to refuse it.
    virtual char32_t Validate(const std::u32string& text, size_t pos, char32_t ch) const;

private:
    void SetText(const std::string& value, bool sendCallback);
    // Appends one character when the limit allows; true when it did.
    bool Append(std::u32string& current, char32_t ch) const;
    void EnforceContentType();
    void SetToCustom();
    void UpdateLabel();
    void Submit();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    InputType inputType_ = InputType::Standard;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    char asteriskChar_ = '*';
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    OnChangeEvent onValueChanged_;
    SubmitEvent onEndEdit_;
    SubmitEvent onSubmit_;
    bool allowInput_ = false;
    bool shouldActivateNextUpdate_ = false;
};

} // namespace engine
