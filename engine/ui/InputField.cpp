/*
 * Edits a text string from injected characters and assigned values, and runs the focus cycle
 * around it. Typed and assigned text both pass through Append, which applies the character limit
 * and then Validate, so one set of rules governs both. A focus request only sets
 * shouldActivateNextUpdate_; LateUpdate turns it into allowInput_, the flag that lets ProcessText
 * work. Submitting, deselecting and disabling all end in DeactivateInputField, which clears both
 * flags. The text is stored as UTF-8 and converted to code points for editing.
 */
#include "engine/ui/InputField.h"

#include "engine/app/Input.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::u32string_view kEmailSpecialCharacters = U"!#$%&'*+-/=?^_`{|}~";

bool IsAsciiUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsAsciiLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Letters: the ASCII ones and every letter-bearing code point beyond Latin-1's symbols.
bool IsLetter(char32_t c) { return IsAsciiUpper(c) || IsAsciiLower(c) || c >= 0xC0; }
// Code points from 0x10000 up take a surrogate pair in UTF-16, so they count as two towards the
// character limit.
int32_t Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

// A name allows a space or an apostrophe only away from another one.
bool NextToSeparator(const std::u32string& text, size_t pos) {
    auto separator = [](char32_t c) { return c == U' ' || c == U'\''; };
    return (pos > 0 && separator(text[pos - 1])) || (pos < text.size() && separator(text[pos]));
}

} // namespace

void InputField::contentType(ContentType value) {
    if (contentType_ == value) return;
    contentType_ = value;
    EnforceContentType();
}

void InputField::lineType(LineType value) {
    if (lineType_ == value) return;
    lineType_ = value;
    // Setting one of the derived properties by hand makes the content type Custom. Otherwise the
    // next EnforceContentType, which OnEnable runs, would overwrite the choice.
    SetToCustom();
}

void InputField::inputType(InputType value) {
    if (inputType_ == value) return;
    inputType_ = value;
    SetToCustom();
}

void InputField::characterValidation(CharacterValidation value) {
    if (characterValidation_ == value) return;
    characterValidation_ = value;
    SetToCustom();
}

void InputField::characterLimit(int value) {
    characterLimit_ = std::max(0, value);
    UpdateLabel();
}

void InputField::asteriskChar(char value) {
    asteriskChar_ = value;
    UpdateLabel();
}

void InputField::textComponent(Text* value) {
    textComponent_ = value;
    UpdateLabel();
}

void InputField::placeholder(Graphic* value) {
    placeholder_ = value;
    UpdateLabel();
}

void InputField::SetToCustom() {
    if (contentType_ != ContentType::Custom) contentType_ = ContentType::Custom;
}

void InputField::EnforceContentType() {
    struct Setting {
        LineType line;
        InputType input;
        CharacterValidation validation;
    };
    // With keepLine the current line type survives, so Standard and Autocorrected fields may be
    // multi-line; the other presets force a single line.
    auto apply = [this](Setting s, bool keepLine) {
        if (!keepLine) lineType_ = s.line;
        inputType_ = s.input;
        characterValidation_ = s.validation;
    };
    switch (contentType_) {
    case ContentType::Standard: apply({lineType_, InputType::Standard, CharacterValidation::None}, true); break;
    case ContentType::Autocorrected: apply({lineType_, InputType::AutoCorrect, CharacterValidation::None}, true); break;
    case ContentType::IntegerNumber:
        apply({LineType::SingleLine, InputType::Standard, CharacterValidation::Integer}, false);
        break;
    case ContentType::DecimalNumber:
        apply({LineType::SingleLine, InputType::Standard, CharacterValidation::Decimal}, false);
        break;
    case ContentType::Alphanumeric:
        apply({LineType::SingleLine, InputType::Standard, CharacterValidation::Alphanumeric}, false);
        break;
    case ContentType::Name: apply({LineType::SingleLine, InputType::Standard, CharacterValidation::Name}, false); break;
    case ContentType::EmailAddress:
        apply({LineType::SingleLine, InputType::Standard, CharacterValidation::EmailAddress}, false);
        break;
    case ContentType::Password:
        apply({LineType::SingleLine, InputType::Password, CharacterValidation::None}, false);
        break;
    case ContentType::Pin: apply({LineType::SingleLine, InputType::Password, CharacterValidation::Integer}, false); break;
    case ContentType::Custom: break;
    }
}

// Judges ch against the text before it is inserted, and may return a different character from the
// one typed. Append passes the text's length as pos, so there text[pos - 1] is the last character.
char32_t InputField::Validate(const std::u32string& text, size_t pos, char32_t ch) const {
    switch (characterValidation_) {
    case CharacterValidation::None: return ch;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
        // Nothing goes in front of a leading minus.
        if (pos == 0 && !text.empty() && text[0] == U'-') return 0;
        if (IsDigit(ch)) return ch;
        if (ch == U'-' && pos == 0) return ch;
        // A point and a comma both count as the one separator allowed: after "1.5" either is
        // refused.
        bool hasSeparator = text.find_first_of(U".,") != std::u32string::npos;
        if ((ch == U'.' || ch == U',') && characterValidation_ == CharacterValidation::Decimal && !hasSeparator)
            return ch;
        return 0;
    }
    case CharacterValidation::Alphanumeric:
        return IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch) ? ch : 0;
    case CharacterValidation::Name:
        if (IsLetter(ch)) {
            // Upper case after a space (or at the start), lower case inside a word.
            bool wordStart = pos == 0 || text[pos - 1] == U' ';
            // Typing "jOHN smith" gives "John Smith". After an apostrophe neither conversion
            // applies, so "O'Brien" and "O'brien" both stay as typed. Letters outside ASCII pass
            // unchanged.
            if (IsAsciiLower(ch) && wordStart) return ch - U'a' + U'A';
            if (IsAsciiUpper(ch) && pos > 0 && text[pos - 1] != U' ' && text[pos - 1] != U'\'') return ch - U'A' + U'a';
            return ch;
        }
        if (ch == U'\'' && text.find(U'\'') == std::u32string::npos && !NextToSeparator(text, pos)) return ch;
        if (ch == U' ' && pos != 0 && !NextToSeparator(text, pos)) return ch;
        return 0;
    case CharacterValidation::EmailAddress: {
        if (IsAsciiUpper(ch) || IsAsciiLower(ch) || IsDigit(ch)) return ch;
        if (ch == U'@' && text.find(U'@') == std::u32string::npos) return ch;
        if (kEmailSpecialCharacters.find(ch) != std::u32string_view::npos) return ch;
        if (ch == U'.') {
            char32_t last = text.empty() ? U' ' : text[std::min(pos, text.size() - 1)];
            char32_t next = text.empty() ? U'\n' : text[std::min(pos + 1, text.size() - 1)];
            if (last != U'.' && next != U'.') return ch;
        }
        return 0;
    }
    }
    return 0;
}

bool InputField::Append(std::u32string& current, char32_t ch) const {
    if (characterLimit_ > 0) {
        int32_t units = 0;
        for (char32_t c : current) units += Utf16Units(c);
        // With a limit of 3 and "ab" present, a two-unit character is refused while a one-unit
        // character still fits.
        if (units + Utf16Units(ch) > characterLimit_) return false;
    }
    char32_t accepted = Validate(current, current.size(), ch);
    if (accepted == 0) return false;
    current.push_back(accepted);
    return true;
}

void InputField::SetText(const std::string& value, bool sendCallback) {
    if (text_ == value) return;
    std::u32string incoming = ToUtf32(value);
    std::erase(incoming, U'\0');
    if (lineType_ == LineType::SingleLine) std::erase_if(incoming, [](char32_t c) { return c == U'\n' || c == U'\t'; });
    std::u32string result;
    // A refused character is dropped and the rest carry on: "12a3" assigned to an integer field
    // becomes "123".
    for (char32_t c : incoming) Append(result, c);
    text_ = ToUtf8(result);
    if (sendCallback) onValueChanged_.Invoke(text_);
    UpdateLabel();
}

void InputField::ProcessText(const std::string& typed) {
    if (!allowInput_ || readOnly_) return;
    for (char32_t c : ToUtf32(typed)) {
        // Checked again for each character because a submit or a callback can end the focus
        // midway. In a single-line field "ab\ncd" submits "ab" and drops "cd".
        if (!allowInput_) return;
        // Read afresh each time, since an onValueChanged listener may have assigned other text
        // after the previous character.
        std::u32string current = ToUtf32(text_);
        if (c == U'\b') {
            if (current.empty()) continue;
            // Removes a whole code point, so a surrogate pair is never split.
            current.pop_back();
        } else if ((c == U'\n' || c == U'\r') && lineType_ != LineType::MultiLineNewline) {
            Submit();
            continue;
        } else if (!Append(current, c == U'\r' ? U'\n' : c)) {
            continue;
        }
        text_ = ToUtf8(current);
        onValueChanged_.Invoke(text_);
        UpdateLabel();
    }
}

void InputField::Submit() {
    // Listeners run while the field is still focused; onEndEdit follows from the deactivation.
    onSubmit_.Invoke(text_);
    DeactivateInputField();
}

void InputField::UpdateLabel() {
    if (Graphic* shown = placeholder_.get()) shown->enabled(text_.empty());
    Text* label = textComponent_.get();
    if (!label) return;
    // One mask character per UTF-16 unit, so a character beyond 0xFFFF shows as two.
    if (inputType_ == InputType::Password) label->text(std::string(static_cast<size_t>(Utf16Length(text_)), asteriskChar_));
    else label->text(text_);
}

void InputField::ActivateInputField() {
    if (!textComponent_ || !IsActive() || !IsInteractable()) return;
    shouldActivateNextUpdate_ = true;
}

void InputField::DeactivateInputField() {
    // Cleared before the focus test, so that deactivating also cancels a request still waiting for
    // LateUpdate.
    shouldActivateNextUpdate_ = false;
    if (!allowInput_) return;
    // Cleared before onEndEdit is raised, so a listener that deactivates the field again returns
    // early and the event isn't repeated.
    allowInput_ = false;
    UpdateLabel();
    if (IsInteractable()) onEndEdit_.Invoke(text_);
}

void InputField::LateUpdate() {
    if (!shouldActivateNextUpdate_) return;
    shouldActivateNextUpdate_ = false;
    // Tested again because the field may have been disabled or made non-interactable since the
    // request.
    if (!IsActive() || !IsInteractable()) return;
    allowInput_ = true;
    UpdateLabel();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Derives the line, input and validation settings from the content type before the label is
    // drawn, as the label depends on the input type.
    EnforceContentType();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Editing ends before the base class handles the disabling, so onEndEdit can still be raised
    // for a focused field.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    // A submit event on an unfocused field starts editing; on a focused one it does nothing here,
    // as Return is handled in OnUpdateSelected and ProcessText.
    if (!isFocused()) shouldActivateNextUpdate_ = true;
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    // This also keeps one Return from submitting twice: if ProcessText has already handled the
    // line break, the field is no longer focused.
    if (!isFocused()) return;
    eventData.Use();
    // A keyboard's Return submits a focused single-line field, as a typed line break does.
    if (lineType_ != LineType::MultiLineNewline && Input::GetKeyDown(KeyCode::Return)) Submit();
}

} // namespace engine
