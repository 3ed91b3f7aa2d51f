// The curve letters' blueprint editor in its own scene against the built stand-in:
// an author signs in, opens a blueprint of the stand-in's curve letters, edits it
// with the mouse through the engine's input and uploads it; the curve game's
// content then carries the edit. Other parents' tokens are refused.
#include "tests/activities/cards/StandinLessonFixture.h"
#include "tests/activities/tracing/CurveTracingFixture.h"

#include "activities/tracing/tracing/BezierToolScene.h"
#include "activities/tracing/tracing/BezierUiArm.h"
#include "activities/tracing/tracing/BezierUiLine.h"
#include "activities/tracing/tracing/BezierUiPoint.h"
#include "activities/tracing/tracing/ControlPanel.h"
#include "activities/tracing/tracing/GamePanel.h"
#include "activities/tracing/tracing/LoginBezierTool.h"

#include "app/AppScenes.h"

#include "engine/app/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kAuthor = "author";
constexpr const char* kAuthorPassword = "author-password";
constexpr const char* kDemoPassword = "demo-lesson-password";
constexpr int kLeft = 0;
constexpr int kRight = 1;

class BlueprintEditorTest : public cards_testing::StandinLessonFixture<tracing_testing::CurveTracingFixture> {
protected:
    // More options of the stand-in after the author's.
    explicit BlueprintEditorTest(std::vector<std::string> more = {}) : StandinLessonFixture(Options(std::move(more))) {
        auto client = standin.Client();
        auto registered =
            client->Post("/api/users", httplib::Params{{"username", kAuthor}, {"password", kAuthorPassword}});
        EXPECT_TRUE(registered && registered->status == 200);
        engine::JsonValue settings = engine::BuildSettings::All();
        settings["test_build"] = true;
        engine::BuildSettings::Set(settings);
        vorlex::RegisterAppScenes();
        engine::SceneManager::LoadScene(BezierToolScene::kName);
        Step(2);
    }

    static std::vector<std::string> Options(std::vector<std::string> more) {
        more.insert(more.begin(), {"--author", kAuthor});
        return more;
    }
    static LoginBezierTool& Login() { return *LoginBezierTool::Instance(); }
    static ControlPanel& Control() { return *Login().control; }
    static GamePanel& Panel() { return *GamePanel::Instance(); }

    static engine::Vector2 At(engine::Component& handle) {
        const engine::Vector3 at = handle.transform()->position();
        return {at.x, at.y};
    }
    void Press(engine::Vector2 at, int button) {
        engine::Input::SetMousePosition({at.x, at.y, 0.0f});
        engine::Input::PressMouseButton(button);
        Step();
    }
    void Release(int button) {
        engine::Input::ReleaseMouseButton(button);
        Step();
    }
    void Click(engine::Vector2 at, int button = kLeft) {
        Press(at, button);
        Release(button);
    }
    void Click(engine::GameObject& object) { Click(Centre(object)); }
    void Drag(engine::Vector2 from, engine::Vector2 to, int button) {
        Press(from, button);
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            const engine::Vector2 at = from + (to - from) * (static_cast<float>(i) / kSteps);
            engine::Input::SetMousePosition({at.x, at.y, 0.0f});
            Step();
        }
        Release(button);
    }

    // Signs in through the panel (the name typed with blanks) and waits for the list or the refusal.
    void SignIn(const std::string& user, const std::string& password) {
        Login().userField->text(" " + user + " ");
        EXPECT_EQ(Login().userField->text(), user);
        Login().passField->text(password);
        Click(*Login().loginBtn->gameObject());
    }
    // Signs the author in and opens the blueprint of C (three points) from the list.
    void OpenC() {
        SignIn(kAuthor, kAuthorPassword);
        ASSERT_TRUE(Await([] { return !Control().listBezierData.empty(); }));
        Click(*Control().selectGameBtn->gameObject());
        engine::GameObject* entry = engine::GameObject::Find("letter-c");
        ASSERT_NE(entry, nullptr);
        Click(*entry);
        ASSERT_TRUE(Await([] { return Panel().pointUIList.size() == 3; }));
        EXPECT_EQ(Control().id_drawline, "letter-c");
    }
    BezierUiPoint& Handle(std::size_t index) { return *Panel().pointUIList[index]; }
};

// The author's sign-in keeps the family's session; a point dragged and one snapped
// to another's height, the width 7.9 and an incomplete colour left aside are uploaded
// (width 7, the keys in order), the list reloads, and the curve game's content has them.
TEST_F(BlueprintEditorTest, AnAuthorEditsABlueprintThatTheCurveGameThenReads) {
    const std::string familyToken = LocalDataPlayer::ParentToken();
    OpenC();
    EXPECT_EQ(LocalDataPlayer::ParentToken(), familyToken);
    EXPECT_EQ(Login().loginCanvas->anchoredPosition().y, 1000.0f);
    EXPECT_EQ(Control().line_bg_size, 6.0f);

    BezierUiPoint& first = Handle(0);
    const engine::Vector2 moved = At(first) + engine::Vector2{120.0f, 0.0f};
    Drag(At(first), moved, kLeft);
    const engine::Vector3 world = TraciingRTExtendsion::ScreenToWorld(moved);
    EXPECT_NEAR(first.point->Position().x, world.x, 1e-3f);

    Click(*Control().snapYBtn->gameObject());
    BezierUiPoint& a = Handle(1);
    BezierUiPoint& b = Handle(2);
    const float aX = a.point->Position().x;
    Click(At(a));
    Step(30);
    Click(At(b));
    EXPECT_NEAR(a.point->Position().y, b.point->Position().y, 1e-3f);
    EXPECT_NEAR(a.point->Position().x, aX, 1e-3f);

    Control().sliderFillLine->value(7.9f);
    Control().lineCodeInput->text("#12AB");
    EXPECT_EQ(Control().line_bg_color, "#FFFFFF") << "an incomplete colour is not taken";
    Control().lineCodeInput->text("#12AB34");
    EXPECT_EQ(Control().line_bg_color, "#12AB34");

    Click(*Control().uploadToServer_btn->gameObject());
    ASSERT_TRUE(Await([this] { return Served("/api/tracebezier") == 2; })) << "the list reloads";
    ASSERT_TRUE(Await([] { return !Control().listBezierData.empty(); }));

    std::ifstream stored(folder.path() / "data" / "blueprints.json");
    const auto edits = engine::JsonUtility::Parse(std::string(std::istreambuf_iterator<char>(stored), {}));
    ASSERT_TRUE(edits && edits->contains("letter-c"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : (*edits)["letter-c"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"lines", "line_color", "line_size", "line_bg_color", "line_bg_size"}));

    auto client = standin.Client();
    auto game = client->Get("/api/game?game_type=TRACING_BEZIER&game_id=letters-cu",
                            httplib::Headers{{"Authorization", LocalDataPlayer::ChildToken()}});
    ASSERT_TRUE(game && game->status == 200);
    auto read = engine::JsonUtility::FromJson<BezierTracingGameData>(game->body);
    ASSERT_TRUE(read);
    const BezierTracingAphabet& c = read->blueprints[0];
    EXPECT_EQ(c.line_bg_size, 7);
    EXPECT_EQ(c.line_bg_color, "#12AB34");
    auto lines = BezierConverter::ConvertToBezier(c.lines);
    ASSERT_TRUE(lines && lines->size() == 1);
    EXPECT_NEAR((*lines)[0].point->Position().x, world.x, 1e-3f);
    EXPECT_NEAR((*lines)[0].point->NextPoint->Position().y, (*lines)[0].point->NextPoint->NextPoint->Position().y,
                1e-3f);
}

// The family's parent is no author: the list is refused with 403, the sign-in panel
// comes back, and a rewrite with that token is refused too.
TEST_F(BlueprintEditorTest, AParentWhoIsNoAuthorIsRefused) {
    SignIn("demo", kDemoPassword);
    ASSERT_TRUE(Await([this] { return Served("/api/tracebezier") == 1; }));
    ASSERT_TRUE(Await([] { return Login().loginCanvas->anchoredPosition().y == 0.0f; }));
    EXPECT_TRUE(Control().listBezierData.empty());
    auto client = standin.Client();
    for (const std::string& token : {LocalDataPlayer::ParentToken(), std::string("not-a-token")}) {
        auto put = client->Put("/api/tracebezier/blueprint", httplib::Headers{{"Authorization", token}},
                               R"({"_id":"letter-c","lines":[],"line_color":"","line_size":1,)"
                               R"("line_bg_color":"","line_bg_size":1})",
                               "application/json");
        ASSERT_TRUE(put);
        EXPECT_EQ(put->status, token == "not-a-token" ? 401 : 403);
    }
}

// Two right clicks on a point delete it when they are under a quarter second
// apart, and not when 0.3 s apart.
TEST_F(BlueprintEditorTest, ARightDoubleClickDeletesAPoint) {
    OpenC();
    for (const auto& [gap, remaining] : {std::pair{0.3f, 3u}, std::pair{0.2f, 2u}}) {
        const engine::Vector2 at = At(Handle(1));
        Click(at, kRight);
        Step(1, gap - 2.0f * kDefaultDt);
        Click(at, kRight);
        Step();
        EXPECT_EQ(Panel().pointUIList.size(), remaining) << gap;
    }
}

// A right drag to the right of a point pulls its right arm to the pointer and
// its left arm to the mirror image; a left double click on the last point adds one above it.
TEST_F(BlueprintEditorTest, ArmsAreMirroredAndPointsAdded) {
    OpenC();
    BezierUiPoint& last = Handle(2);
    const engine::Vector2 from = At(last);
    const engine::Vector2 to = from + engine::Vector2{60.0f, 20.0f};
    Drag(from, to, kRight);
    const engine::Vector3 right = TraciingRTExtendsion::ScreenToWorld(to);
    const engine::Vector3 left = TraciingRTExtendsion::ScreenToWorld(from - (to - from));
    EXPECT_NEAR(last.point->RightArm().x, right.x, 1e-3f);
    EXPECT_NEAR(last.point->LeftArm().x, left.x, 1e-3f);
    EXPECT_NEAR(last.point->LeftArm().y, left.y, 1e-3f);

    Step(30);
    Click(from);
    Click(from);
    ASSERT_EQ(Panel().pointUIList.size(), 4u);
    ASSERT_TRUE(last.point->NextPoint);
    const engine::Vector3 above = TraciingRTExtendsion::ScreenToWorld(from + engine::Vector2{0.0f, 40.0f});
    EXPECT_NEAR(last.point->NextPoint->Position().y, above.y, 1e-3f);
}

// The open blueprint's picture is the guide under its path, in white.
TEST_F(BlueprintEditorTest, TheBlueprintsPictureIsTheGuide) {
    engine::Image& guide = *Control().GuideImage;
    EXPECT_FALSE(guide.enabled());
    OpenC();
    ASSERT_TRUE(Await([&] { return guide.enabled(); }));
    ASSERT_TRUE(guide.sprite());
    EXPECT_EQ(guide.color(), engine::Color::white());
    EXPECT_FALSE(guide.raycastTarget()) << "the handles over it take the clicks";
}

// A swatch of the colour picker writes its colour into the colour field, which the line takes.
TEST_F(BlueprintEditorTest, ASwatchColoursTheEditedLine) {
    OpenC();
    Click(*Control().editBtn->gameObject());
    Click(*Control().colorBtn->gameObject());
    ASSERT_TRUE(Control().colorPickerPanel->activeInHierarchy());
    Click(*engine::GameObject::Find("Swatch #FA5252"));
    EXPECT_EQ(Control().lineCodeInput->text(), "#FA5252");
    EXPECT_EQ(Control().line_bg_color, "#FA5252");
    Control().BtnLineFront();
    Click(*engine::GameObject::Find("Swatch #40C057"));
    EXPECT_EQ(Control().line_color, "#40C057");
    EXPECT_EQ(Control().line_bg_color, "#FA5252") << "the path line keeps its own";
}

// In snap mode X the first point clicked takes the second's x and keeps its y; in XY it lands on it.
TEST_F(BlueprintEditorTest, SnapXAndXYMoveTheFirstPointClicked) {
    OpenC();
    struct Case {
        const char* toggle;
        bool keepsY;
        std::size_t a, b;
    };
    for (const auto& [toggle, keepsY, first, second] : {Case{"SnapX", true, 0, 1}, Case{"SnapXY", false, 1, 2}}) {
        Click(*engine::GameObject::Find(toggle));
        EXPECT_EQ(Panel().snapType, keepsY ? PointSnapType::X : PointSnapType::XY);
        BezierUiPoint& a = Handle(first);
        BezierUiPoint& b = Handle(second);
        const float aY = a.point->Position().y;
        Step(30);
        Click(At(a));
        Step(30);
        Click(At(b));
        EXPECT_NEAR(a.point->Position().x, b.point->Position().x, 1e-3f) << toggle;
        EXPECT_NEAR(a.point->Position().y, keepsY ? aY : b.point->Position().y, 1e-3f) << toggle;
        EXPECT_FALSE(Panel().snappingObject) << toggle;
        Step(30);
    }
}

// A right double click on an arm handle takes the arm away: the point has no such arm, its line
// is empty and the handle is gone; the other arm stays.
TEST_F(BlueprintEditorTest, ARightDoubleClickRemovesAnArm) {
    OpenC();
    BezierUiPoint& last = Handle(2);
    const engine::Vector2 from = At(last);
    Drag(from, from + engine::Vector2{60.0f, 20.0f}, kRight);
    ASSERT_TRUE(last.arms[1]);
    BezierUiArm& right = *last.arms[1];
    const engine::Ref<engine::LineRenderer> line = right._lineRenderer;
    const std::size_t arms = Panel().armUIList.size();
    Step(30);
    Click(At(right), kRight);
    Click(At(right), kRight);
    Step();
    EXPECT_FALSE(BezierPoint::HasArm(last.point->RightArm()));
    EXPECT_TRUE(BezierPoint::HasArm(last.point->LeftArm()));
    EXPECT_FALSE(last.arms[1]);
    EXPECT_EQ(Panel().armUIList.size(), arms - 1);
    EXPECT_TRUE(!line || line->positionCount() == 0);
}

// The stand-in refuses the first upload: the error is logged, the sign-in panel comes back and
// the list is not loaded again.
class RefusedUploadTest : public BlueprintEditorTest {
protected:
    RefusedUploadTest() : BlueprintEditorTest({"--unavailable", "/api/tracebezier/blueprint:1"}) {}
};

TEST_F(RefusedUploadTest, ARefusedUploadReturnsToTheSignIn) {
    OpenC();
    Click(*Control().uploadToServer_btn->gameObject());
    ASSERT_TRUE(Await([] { return Login().loginCanvas->anchoredPosition().y == 0.0f; }));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "blueprints.json")) << "nothing stored";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "error "));
    EXPECT_EQ(Served("/api/tracebezier"), 1u) << "no reload after a refusal";
}

} // namespace
