/*
 * Tests the parent gate, its avatars and its number toggles through the real user interface. Open
 * chooses the question type and shows the gate, Tap, Drag and Answer act on it through the
 * injected mouse and typed text, and the gate's callback appends its verdict to reports. The
 * verdict comes only after the closing fade, so the tests call FadeOut before they read reports.
 */
#include "account/Avatar.h"
#include "account/NumberItem.h"
#include "account/ParentVerify.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/files/Files.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using Type = ParentVerify::Type;

// The question's operands and operator, and the answer a grown-up gives.
struct Question {
    // The defaults stand for a text that could not be read: the operator '?' matches no question
    // type, so the operator checks fail on it.
    int first = 0;
    char op = '?';
    int second = 0;
    int Answer() const { return op == 'x' ? first * second : op == '+' ? first + second : first - second; }
};

Question Read(const std::string& text) {
    std::smatch m;
    // The whole text has to match, for example "7 x 8 = ?", which gives 7, 'x' and 8.
    if (!std::regex_match(text, m, std::regex(R"((\d+) ([x+-]) (\d+) = \?)"))) return {};
    return {std::stoi(m[1]), m[2].str()[0], std::stoi(m[3])};
}

// A gate built on demand on a 1280 × 720 screen with an event system; the
// parent's fingers are the injected mouse, one frame per step.
class ParentVerifyTest : public backend_testing::BackendFixture {
protected:
    ParentVerifyTest() {
        engine::Screen::SetResolution(1280, 720);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // A fixed seed makes the drawn questions the same in each run.
        engine::Random::InitState(7);
        Step();
    }

    static ParentVerify& Gate() { return *ParentVerify::Instance(); }
    bool Shown() const { return Gate().panel && Gate().panel->activeInHierarchy(); }

    void Open(Type type, bool immediate = true) {
        // The type has to be set before Show, which builds the question from it.
        Gate().selectType = type;
        ParentVerify::Show(immediate, [this](bool passed) { reports.push_back(passed); });
        Step();
    }
    static engine::Vector2 Center(const engine::Component* c) {
        std::vector<engine::Vector3> corners;
        static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre even when the
        // element is mirrored.
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void MoveTo(engine::Vector2 p) {
        engine::Input::SetMousePosition({p.x, p.y, 0});
        Step();
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        MoveTo(from);
        engine::Input::PressMouseButton(0);
        Step();
        // The pointer travels in four equal moves with a frame after each, so the event system
        // sees a drag and not a single jump. With from equal to to, as in Tap, it stays in place
        // and makes a click.
        for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (i / 4.0f));
        engine::Input::ReleaseMouseButton(0);
        Step();
    }
    void Tap(const engine::Component* c) { Drag(Center(c), Center(c)); }
    // Taps the answer field and types the text, Return included.
    void Answer(const std::string& typed) {
        Tap(Gate().inputField.get());
        Gate().inputField->ProcessText(typed);
        Step();
    }
    std::string QuestionText() const { return Gate().contentText->text(); }
    void FadeOut() { Step(30); }

    std::vector<bool> reports;
};

TEST_F(ParentVerifyTest, ArithmeticQuestionsKeepToTheirRanges) {
    struct Case {
        Type type;
        char op;
        int lowest, highest;
    };
    for (Case c : {Case{Type::Multiply, 'x', 0, 90}, Case{Type::Plus, '+', 1, 19}, Case{Type::Minus, '-', 0, 10}}) {
        Gate().selectType = c.type;
        Gate().Init();
        // Both start values lie outside the possible results, so the first question replaces them.
        int low = 1000, high = -1000;
        for (int i = 0; i < 400; ++i) {
            const Question q = Read(Gate().GetContentText());
            ASSERT_EQ(q.op, c.op);
            EXPECT_EQ(q.Answer(), Gate().result);
            if (c.type == Type::Minus) {
                EXPECT_GE(q.first, q.second) << "the larger number comes first";
            }
            low = std::min(low, Gate().result);
            high = std::max(high, Gate().result);
        }
        // Both ends must really turn up among the 400 questions, so a range that is too narrow
        // fails just like one that is too wide.
        EXPECT_EQ(low, c.lowest) << static_cast<int>(c.type);
        EXPECT_EQ(high, c.highest) << static_cast<int>(c.type);
    }
}

TEST_F(ParentVerifyTest, TheArithmeticGateAsksAgainUntilTheRightNumberIsTyped) {
    Open(Type::Plus);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(Gate().slider->gameObject()->activeInHierarchy());
    EXPECT_EQ(static_cast<engine::Text*>(Gate().inputField->placeholder())->text(), "verify_Plus");
    const Question first = Read(QuestionText());
    ASSERT_EQ(first.op, '+');

    Answer("-\n");  // not a whole number: ignored
    EXPECT_EQ(Gate().result, first.Answer());
    // One more than the right sum is certain to be wrong.
    Answer(std::to_string(first.Answer() + 1) + "\n");
    EXPECT_EQ(Gate().inputField->text(), "") << "a wrong number brings a fresh question";
    EXPECT_EQ(Read(QuestionText()).Answer(), Gate().result);
    FadeOut();
    EXPECT_TRUE(reports.empty());

    Answer(std::to_string(Gate().result) + "\n");
    EXPECT_TRUE(reports.empty()) << "the caller hears once the fade is over";
    // The pass must be reported once, although a second answer arrives before the fade is over.
    Gate().SendAnswers(true);  // a second correct answer during the fade
    FadeOut();
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_FALSE(Shown());
}

TEST_F(ParentVerifyTest, APassTrustedForAMinuteOnlyWhenTheCallerAllowsSkipping) {
    testing_support::LogCapture log;
    Open(Type::Multiply);
    Gate().SendAnswers(true);
    FadeOut();
    Open(Type::Multiply, false);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Contains("Skip"));
    Open(Type::Multiply, true);
    EXPECT_TRUE(Shown()) << "immediate always asks";
    Tap(Gate().closeBtn.get());
    FadeOut();
    // The skipped opening in the middle reports true without showing the gate; the closed one
    // reports false.
    EXPECT_EQ(reports, (std::vector<bool>{true, true, false}));

    // One frame of 59 seconds, then one of 2, carries the clock past a minute after the pass. The
    // skipped opening in between does not renew the trust, and closing the gate earlier did not
    // end it.
    Step(1, 59.0f);
    Open(Type::Multiply, false);
    EXPECT_FALSE(Shown()) << "still within the minute of the first pass";
    Step(1, 2.0f);
    Open(Type::Multiply, false);
    EXPECT_TRUE(Shown());
}

TEST_F(ParentVerifyTest, AClosedGateIsNotTrusted) {
    Open(Type::Minus, false);
    Tap(Gate().closeBtn.get());
    FadeOut();
    EXPECT_EQ(reports, std::vector<bool>{false});
    Open(Type::Minus, false);
    EXPECT_TRUE(Shown());
}

TEST_F(ParentVerifyTest, TheSlideGatePassesOnlyWhenPushedToItsEnd) {
    std::set<bool> directions;
    // The direction varies between openings, so the gate is opened until both have been seen, at
    // most eight times.
    for (std::size_t opening = 0; opening < 8 && directions.size() < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open(Type::FillUpSlide);
        ASSERT_TRUE(Shown());
        EXPECT_FALSE(Gate().inputField->gameObject()->activeInHierarchy());
        EXPECT_EQ(QuestionText(), "verify_FillUp");
        EXPECT_EQ(Gate().slider->value(), 0.0f);
        // The slide runs from the slider's own left edge, which the mirrored
        // visual puts on the right of the screen.
        const bool mirrored = Gate().parentFill->localScale().x < 0;
        directions.insert(mirrored);
        std::vector<engine::Vector3> corners;
        Gate().slider->rectTransform()->GetWorldCorners(corners);
        EXPECT_EQ(corners[0].x > corners[2].x, mirrored);
        const float towardsEnd = mirrored ? -1.0f : 1.0f;
        const float y = (corners[0].y + corners[2].y) / 2;
        // Starts one pixel inside the slider's starting edge and ends 40 beyond the far one. For a
        // slider from 400 to 800 that is 401 to 840; mirrored, it is 799 to 360.
        const float start = corners[0].x + towardsEnd;
        const float end = corners[2].x + 40 * towardsEnd;
        Drag({start, y}, {(start + end) / 2, y});
        FadeOut();
        // Each earlier opening has added one report, so the count still equals the index while
        // this one is unanswered.
        EXPECT_EQ(reports.size(), opening) << "released half way";
        Drag({start, y}, {end, y});
        FadeOut();
        ASSERT_EQ(reports.size(), opening + 1);
        EXPECT_TRUE(reports.back());
    }
    EXPECT_EQ(directions.size(), 2u) << "the slide runs either way";
}

TEST_F(ParentVerifyTest, AvatarsAreTheBuiltInPicturesNamedAfterTheirIcon) {
    // The resource root is shared by the whole program, so it is kept here and put back at the end
    // for the tests that follow.
    const std::filesystem::path previous = engine::Resources::Root();
    const std::filesystem::path root = dataPath() / "assets";
    engine::Files::CreateFolder(root / "Avatar");
    engine::Texture2D picture(2, 2);
    for (const char* name : {"Girl", "Market"}) {
        const auto png = picture.EncodeToPNG();
        engine::Files::WriteBytes(root / "Avatar" / (std::string(name) + ".png"), png);
    }
    engine::Resources::SetRoot(root);
    EXPECT_TRUE(Avatar::GetSprByAvatarEnum(AvatarIcon::Girl));
    EXPECT_TRUE(Avatar::GetSpriteIndex(8));
    EXPECT_FALSE(Avatar::GetSprByAvatarEnum(AvatarIcon::Boy)) << "a missing picture gives none";
    EXPECT_FALSE(Avatar::GetSpriteIndex(9));
    EXPECT_FALSE(Avatar::GetSpriteIndex(-1));
    const auto all = Avatar::LoadAllAvatar();
    ASSERT_EQ(all.size(), 9u);
    // Nine entries come back even if pictures are missing. Girl has index 2 and Market index 8,
    // and the other places stay empty.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(static_cast<bool>(all[i]), i == 2 || i == 8) << i;
    engine::Resources::SetRoot(previous);
}

} // namespace

namespace {

// The gate's number toggles (hidden, no question asks for them) colour their
// image by their state, also when enabled again, and show their number.
TEST_F(ParentVerifyTest, TheNumberTogglesOfTheGateColourTheirImageByTheirState) {
    ParentVerify::Show(true, [](bool) {});
    Step(2);
    engine::Transform* row = Gate().panel->transform()->Find("NumberRow");
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->childCount(), 10);
    row->gameObject()->SetActive(true);
    Step();
    auto* seven = row->Find("Number7")->GetComponent<Verify::UI::NumberItem>();
    EXPECT_EQ(seven->Number(), 7);
    EXPECT_EQ(seven->text->text(), "7");
    EXPECT_EQ(seven->target->color(), seven->inactiveColor);
    seven->m_toggle->isOn(true);
    EXPECT_EQ(seven->target->color(), seven->activeColor);
    seven->Reset();
    EXPECT_EQ(seven->target->color(), seven->inactiveColor);
    // Set without a notification, the toggle is on while no handler has run to change the colour.
    // Disabling and enabling the row must then bring the image in line with the state.
    seven->m_toggle->SetIsOnWithoutNotify(true);
    row->gameObject()->SetActive(false);
    row->gameObject()->SetActive(true);
    EXPECT_EQ(seven->target->color(), seven->activeColor);
}

} // namespace
