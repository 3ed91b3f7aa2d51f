/*
 * Types into a focused input field and checks its text, its label and the events it raises. Typed
 * characters go in one at a time, each checked against the content type and the length limit, and
 * listeners set up in the fixture collect changes, submits and ended edits in separate lists.
 * Typing needs focus, which a test gains through a simulated click. Assigned text needs no focus
 * but passes the same checks.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class InputFieldTest : public testing_support::EventSystemFixture {
protected:
    InputFieldTest() {
        RectTransform* rt = MakeTarget("Input", nullptr, {500, 300}, {300, 50});
        label = Add<Text>(MakeRect("Text", rt));
        placeholder = Add<Text>(MakeRect("Placeholder", rt));
        field = Add<InputField>(rt);
        field->textComponent(label);
        field->placeholder(placeholder);
        field->onValueChanged().AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit().AddListener([this](const std::string& t) { ended.push_back(t); });
        field->onSubmit().AddListener([this](const std::string& t) { submitted.push_back(t); });
        Step();
    }
    // Clicks the centre of the field, then runs one more frame before the caller goes on to type.
    void Focus() {
        Press({500, 300});
        Release();
        Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ended, submitted;
};

TEST_F(InputFieldTest, ContentTypesValidateTypedText) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* text;
    };
    // Refused characters are dropped and the rest kept. A minus counts only at the start, so
    // "-4-5" gives "-45", and a decimal takes one point. Name sets the case of letters and drops a
    // repeated space, but leaves the letter after an apostrophe small. The email type refuses a
    // second @ and a dot right after a dot.
    for (Case c : {Case{InputField::ContentType::IntegerNumber, "12a-3", "123"},
                   Case{InputField::ContentType::IntegerNumber, "-4-5", "-45"},
                   Case{InputField::ContentType::DecimalNumber, "-1.5.2,7", "-1.527"},
                   Case{InputField::ContentType::Alphanumeric, "ab c_9", "abc9"},
                   Case{InputField::ContentType::Name, "jOHN  o'neil", "John O'neil"},
                   Case{InputField::ContentType::EmailAddress, "a@b@c..d", "a@bc.d"},
                   Case{InputField::ContentType::Pin, "12x34", "1234"},
                   Case{InputField::ContentType::Standard, "any text!", "any text!"}}) {
        field->contentType(c.type);
        // Each case must start from empty text, since what is already there decides whether a
        // minus, point or @ is still allowed.
        field->SetTextWithoutNotify("");
        Focus();
        ASSERT_TRUE(field->isFocused());
        field->ProcessText(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
    }
}

TEST_F(InputFieldTest, TypingRaisesChangesAndReturnSubmitsThenEndsTheEdit) {
    field->contentType(InputField::ContentType::IntegerNumber);
    field->characterLimit(3);
    field->ProcessText("1");  // not focused yet
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(placeholder->enabled());
    Focus();
    field->ProcessText("12\b345");
    // The backspace is a change of its own, taking "12" back to "1". After "134" the limit of 3 is
    // reached, so the 5 is refused and raises no change.
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "1", "13", "134"}));
    EXPECT_EQ(label->text(), "134");
    EXPECT_FALSE(placeholder->enabled());
    field->ProcessText("\n");
    EXPECT_EQ(submitted, (std::vector<std::string>{"134"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"134"}));
    EXPECT_FALSE(field->isFocused());

    // A keyboard's Return submits the focused field once and leaves it unfocused; in a field that
    // takes line breaks it submits nothing.
    for (InputField::LineType type : {InputField::LineType::SingleLine, InputField::LineType::MultiLineNewline}) {
        field->lineType(type);
        submitted.clear();
        Focus();
        ASSERT_TRUE(field->isFocused());
        Input::PressKey(KeyCode::Return);
        Step();
        // The key is let go in a frame of its own, so the next pass of the loop sees a new press.
        Input::ReleaseKey(KeyCode::Return);
        Step();
        const bool single = type == InputField::LineType::SingleLine;
        EXPECT_EQ(submitted.size(), single ? 1u : 0u);
        EXPECT_EQ(field->isFocused(), !single);
    }
    field->lineType(InputField::LineType::SingleLine);

    // Assigned text is validated and limited too; without notify raises nothing.
    field->text("9x87654");
    // The x is refused before the limit counts: "9x87654" fills up with 9, 8 and 7. Cutting to
    // three characters first would have left "98".
    EXPECT_EQ(field->text(), "987");
    changes.clear();
    field->SetTextWithoutNotify("42");
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, PasswordLabelShowsAsterisksAndReadOnlyRefusesTyping) {
    field->text("abc");
    field->contentType(InputField::ContentType::Password);
    field->ForceLabelUpdate();
    // The asterisks are in the label alone, one per character. The text is kept, so going back to
    // Standard shows "abc" again.
    EXPECT_EQ(label->text(), "***");
    field->contentType(InputField::ContentType::Standard);
    field->ForceLabelUpdate();
    EXPECT_EQ(label->text(), "abc");

    field->readOnly(true);
    Focus();
    field->ProcessText("d");
    EXPECT_EQ(field->text(), "abc");
    // Losing the selection ends the edit.
    EventSystem::current()->SetSelectedGameObject(nullptr);
    // No frame step is needed here: the field ends its edit during the call that clears the
    // selection. A read-only field still reports the end, with its text unchanged.
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
}

} // namespace
} // namespace engine
