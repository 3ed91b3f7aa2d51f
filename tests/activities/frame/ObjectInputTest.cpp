/*
 * Exercises object recognition by three fingers, and the editor that maintains its patterns,
 * through simulated touches and taps. Three touch points form a triangle, whose sorted angles are
 * compared with the stored patterns; the manager then reports a name, or the nearest miss with its
 * loss. The editor fills the same pattern list from typed angles or from the text in the player
 * preferences. The fixture records both kinds of report, so tests can check them after stepping
 * frames.
 */
#include "activities/frame/objectinput/ObjectInputCell.h"
#include "activities/frame/objectinput/ObjectInputManager.h"
#include "activities/frame/objectinput/ObjectInputTemplate.h"
#include "activities/frame/objectinput/ObjectInputUIHelper.h"

#include "tests/activities/frame/FingerTap.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include "app/AppScenes.h"
#include "foundation/ui/UiBuild.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vector2;

// Saving writes the patterns under this key and loading reads them from it. Tests use it to plant
// stored text and to inspect what was saved, so it has to match the key the manager works with.
constexpr const char* kKey = "ObjectInputData_JOBTEST";

// The manager and its editor on a canvas, as a scene carries them.
class ObjectInputTest : public testing_support::EngineFixture {
protected:
    // The scenes are registered before the template is looked up, and the event system exists
    // before any tap. The listeners are added before the first step, so no report is missed.
    ObjectInputTest() {
        engine::Screen::SetResolution(1280, 720);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = QuorUI::MakeCanvas("Editor", 0);
        vorlex::RegisterAppScenes();
        root = engine::Object::Instantiate(engine::ObjectTemplate::Find(ObjectInputTemplate::kTemplate),
                                           canvas->transform());
        manager = root->GetComponent<ObjectInputManager>();
        editor = root->GetComponent<ObjectInputUIHelper>();
        manager->OnRecogniseSuccess.Add([this](std::string name) { recognised.push_back(name); });
        manager->OnRecogniseFail.Add([this](std::vector<std::string> fail) { failed.push_back(fail); });
        Step();
    }

    // Fingers held on the screen for one frame, in this order.
    void Touch(const std::vector<Vector2>& points) {
        std::vector<engine::Touch> touches;
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::Touch touch;
            // The index serves as finger id, which keeps the ids distinct within a frame.
            touch.fingerId = static_cast<int>(i);
            touch.position = points[i];
            touch.phase = engine::TouchPhase::Stationary;
            touches.push_back(touch);
        }
        engine::Input::SetTouches(touches);
        Step();
        // Lifts all fingers for a frame, so the next call counts as a new touch; six calls in a
        // row give six reports.
        engine::Input::SetTouches({});
        Step();
    }

    void Tap(engine::Component& target) {
        cards_testing::FingerTap(*target.gameObject(), [this] { Step(); });
        Step();
    }

    // Fills the form and taps its save button.
    void SaveInForm(const std::string& name, const std::vector<std::string>& angles) {
        // A refused entry leaves the form open, so the add button is tapped only when the form is
        // closed. The angles need at least three texts.
        if (!editor->formPanel->activeSelf()) Tap(*editor->AddBTN);
        editor->nameInput->text(name);
        for (std::size_t i = 0; i < 3; ++i) editor->angleInputFields[i]->text(angles[i]);
        Tap(*editor->saveBTN);
    }

    // Collects the rows in display order and skips children that are no cells. Fetch them again
    // after a load, since the rows then follow the newly read list.
    std::vector<ObjectInputCell*> Rows() const {
        std::vector<ObjectInputCell*> rows;
        for (int i = 0; i < editor->cellContainer->childCount(); ++i)
            if (auto* cell = editor->cellContainer->GetChild(i)->GetComponent<ObjectInputCell>()) rows.push_back(cell);
        return rows;
    }

    engine::Canvas* canvas = nullptr;
    engine::GameObject* root = nullptr;
    ObjectInputManager* manager = nullptr;
    ObjectInputUIHelper* editor = nullptr;
    std::vector<std::string> recognised;
    // One entry for each weak match, holding the pattern's name and its loss as text.
    std::vector<std::vector<std::string>> failed;
};

TEST_F(ObjectInputTest, ThreeTouchesGiveTheSameAnglesInAnyOrder) {
    std::vector<Vector2> points{{0, 0}, {100, 0}, {0, 100}};
    // Permutation stepping ends at the last order, so it has to start from the sorted one to visit
    // all 3! = 6. Sorting and stepping use the same comparison, by x and then by y.
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    manager->Setup({RecogniseData("L", {45, 45, 90})});
    EXPECT_TRUE(manager->GetActive());
    int orders = 0;
    do {
        const std::vector<float> angles = ObjectInputManager::GetTriangleAngle(points[0], points[1], points[2]);
        ASSERT_EQ(angles.size(), 3u);
        // The angles come back in ascending order whichever corner is passed first, which is what
        // makes the finger order irrelevant.
        EXPECT_NEAR(angles[0], 45.0f, 1e-4);
        EXPECT_NEAR(angles[1], 45.0f, 1e-4);
        EXPECT_NEAR(angles[2], 90.0f, 1e-4);
        Touch(points);
        ++orders;
    } while (std::next_permutation(points.begin(), points.end(),
                                   [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }));
    EXPECT_EQ(orders, 6);
    EXPECT_EQ(recognised, std::vector<std::string>(6, "L"));
    // A recognised pattern keeps the touch positions, so its centre is their mean: (0 + 100 + 0) /
    // 3 on both axes.
    const Vector2 centre = manager->GetList().list[0].GetCentroidPosition();
    EXPECT_NEAR(centre.x, 100.0f / 3.0f, 1e-3);
    EXPECT_NEAR(centre.y, 100.0f / 3.0f, 1e-3);
    // A triangle folded flat has a corner of no length: its angles are 0 there.
    EXPECT_EQ(ObjectInputManager::GetTriangleAngle({5, 5}, {5, 5}, {9, 9})[0], 0.0f);
}

// The loss is the sum of the absolute differences between the sorted angles. For 44, 46, 90 that
// is 14 + 14 + 0 = 28 against A and 1 + 1 + 0 = 2 against B, so B is found. A loss of 5 still
// counts and a loss of 10 does not.
TEST_F(ObjectInputTest, TheClosestPatternCountsOnlyWithinTheLossLimit) {
    struct Case {
        std::vector<float> measured;
        const char* recognised;           // none when too far
        std::vector<std::string> failure; // [name, loss] of a weak match
    };
    manager->Setup({RecogniseData("A", {30, 60, 90}), RecogniseData("B", {45, 45, 90})});
    for (const Case& c : {Case{{44, 46, 90}, "B", {}},              // losses 28 and 2
                          Case{{40, 50, 90}, nullptr, {"B", "10"}}, // losses 20 and 10
                          Case{{32.5f, 57.5f, 90}, "A", {}},        // loss 5: still within
                          Case{{10, 80, 90}, nullptr, {"A", "40"}}}) {
        failed.clear();
        // The positions are the same in each case, so only the measured angles decide. A null
        // result means that no pattern was close enough, and the nearest one is then reported as a
        // failure.
        RecogniseData* found = manager->GetRecognise(c.measured, {{0, 0}, {3, 0}, {0, 3}});
        EXPECT_EQ(found ? found->name : "", c.recognised ? c.recognised : "") << c.measured[0];
        EXPECT_EQ(failed, c.failure.empty() ? std::vector<std::vector<std::string>>{}
                                            : std::vector<std::vector<std::string>>{c.failure})
            << c.measured[0];
    }
    // Of equal losses the pattern saved first wins, also at 0.
    manager->Setup({RecogniseData("first", {45, 45, 90}), RecogniseData("second", {45, 45, 90})});
    EXPECT_EQ(manager->GetRecognise({45, 45, 90}, {})->name, "first");
    // Both patterns are off by 1, one below and one above, so a later pattern has to be strictly
    // better to replace an earlier one.
    manager->Setup({RecogniseData("first", {44, 45, 90}), RecogniseData("second", {46, 45, 90})});
    EXPECT_EQ(manager->GetRecognise({45, 45, 90}, {})->name, "first");
}

TEST_F(ObjectInputTest, TouchCountsOtherThanThreeRecogniseNothing) {
    testing_support::LogCapture log;
    Touch({{0, 0}, {100, 0}, {0, 100}});
    // No pattern is set up yet. This is logged but raises no failure report, as there is no
    // nearest pattern to name; the single failure counted at the end depends on that.
    EXPECT_TRUE(log.Contains("Unrecognise object !!"));
    manager->Setup({RecogniseData("L", {45, 45, 90})});
    log.Clear();
    Touch({{0, 0}, {100, 0}});
    EXPECT_TRUE(log.Contains("ignore 2 fingeres"));
    log.Clear();
    Touch({{0, 0}, {100, 0}, {0, 100}, {50, 50}});
    EXPECT_FALSE(log.Contains("ignore 2 fingeres"));
    EXPECT_FALSE(log.Contains("Unrecognise object !!"));
    // A weak match is no object either.
    Touch({{0, 0}, {100, 0}, {0, 300}});
    EXPECT_TRUE(recognised.empty());
    // The last triangle measures about 18.4, 71.6 and 90 degrees, a loss of about 53 against L. It
    // is the only touch here that adds a failure.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0][0], "L");
}

TEST_F(ObjectInputTest, TheEditorSavesValidTrianglesUnderTheSaveName) {
    Tap(*editor->OpenPanel);
    ASSERT_TRUE(editor->trianglePanel->activeSelf());
    EXPECT_FALSE(editor->OpenPanel->gameObject()->activeSelf());
    struct Case {
        const char* name;
        std::vector<std::string> angles;
        bool accepted;
    };
    // The sum may miss 180 by a little: 179.6 passes and 179.4 does not. C adds up to 180 but has
    // a negative angle. In D and E the other two angles already make 180, so reading the bad text
    // as 0 would let them through. F shows that a real 0 is accepted.
    for (const Case& c : {Case{"A", {"60", "60", "59.6"}, true}, Case{"B", {"60", "60", "59.4"}, false},
                          Case{"C", {"-10", "100", "90"}, false}, Case{"D", {"x", "90", "90"}, false},
                          Case{"E", {"90", "", "90"}, false}, Case{"F", {"90.5", "89.5", "0"}, true}}) {
        // Taken anew for each case, because accepted entries stay in the list.
        const std::size_t before = manager->GetList().list.size();
        SaveInForm(c.name, c.angles);
        EXPECT_EQ(manager->GetList().list.size(), before + (c.accepted ? 1u : 0u)) << c.name;
        // A refused entry leaves the form open with what was typed.
        EXPECT_EQ(editor->formPanel->activeSelf(), !c.accepted) << c.name;
        EXPECT_EQ(editor->nameInput->text(), c.accepted ? "" : c.name) << c.name;
    }
    // Angles are sorted when saved, as the comparison with measured angles needs; 59.6 was typed
    // last and comes first.
    EXPECT_EQ(manager->GetList().list[0].angles, (std::vector<float>{59.6f, 60, 60}));
    // A known name gets the new angles in place of a second pattern.
    SaveInForm("A", {"90", "30", "60"});
    // Still only A and F: the new angles went into A's existing place, which also keeps A first in
    // the stored text.
    ASSERT_EQ(manager->GetList().list.size(), 2u);
    EXPECT_EQ(manager->GetList().list[0].angles, (std::vector<float>{30, 60, 90}));
    const std::string stored = engine::PlayerPrefs::GetString(kKey);
    // A search from the end limited to position 0 tests for a prefix. It stops after "30", so the
    // way decimals are written does not matter.
    EXPECT_EQ(stored.rfind(R"({"list":[{"angles":[30)", 0), 0u) << stored;
    EXPECT_NE(stored.find(R"("name":"F")"), std::string::npos) << stored;

    // Closing the editor turns object input on.
    manager->SetActive(false);
    Tap(*editor->CloseBTN);
    EXPECT_TRUE(manager->GetActive());
    EXPECT_TRUE(editor->OpenPanel->gameObject()->activeSelf());
}

TEST_F(ObjectInputTest, LoadingShowsTheStoredPatternsAndKeepsThemWhenTheTextDoesNotRead) {
    // The text is planted directly, so loading is tested without relying on the editor's own
    // saving.
    engine::PlayerPrefs::SetString(kKey,
                                   R"({"list":[{"angles":[30,60,90],"name":"A"},{"angles":[45,45,90],"name":"B"}]})");
    Tap(*editor->OpenPanel);
    Tap(*editor->loadBTN);
    ASSERT_EQ(manager->GetList().list.size(), 2u);
    std::vector<ObjectInputCell*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->triangleName->text(), "B");
    EXPECT_EQ(rows[1]->angleDisplays[2]->text(), "90");

    // Three ways to fail: no JSON at all, a pattern with two angles instead of three, and a list
    // of the wrong type. Each has to leave the two loaded patterns as they were.
    for (const char* bad : {"not json", R"({"list":[{"angles":[30,60],"name":"C"}]})", R"({"list":"A"})"}) {
        engine::PlayerPrefs::SetString(kKey, bad);
        Tap(*editor->loadBTN);
        EXPECT_EQ(manager->GetList().list.size(), 2u) << bad;
        EXPECT_EQ(manager->GetList().list[0].name, "A") << bad;
    }

    // Deleting saves at once; the row stays until the next load.
    engine::PlayerPrefs::SetString(kKey,
                                   R"({"list":[{"angles":[30,60,90],"name":"A"},{"angles":[45,45,90],"name":"B"}]})");
    // Replaces the last bad text with a good one, so the delete starts from a known list and fresh
    // rows.
    Tap(*editor->loadBTN);
    rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    Tap(*rows[0]->deleteBTN);
    // Only B is left in the stored text although no save button was tapped. The whole text is
    // compared, so field order and the ".0" of whole angles count too.
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), R"({"list":[{"angles":[45.0,45.0,90.0],"name":"B"}]})");
    EXPECT_EQ(Rows().size(), 2u);
    Tap(*editor->loadBTN);
    EXPECT_EQ(Rows().size(), 1u);

    // A recognised object is shown in the message while messages are on.
    Touch({{0, 0}, {100, 0}, {0, 100}});
    // Only B is left after the reload, and this right triangle with equal legs matches it exactly.
    // The angles appear without decimals.
    EXPECT_EQ(editor->message->text(), "B[45,45,90]");
}

TEST_F(ObjectInputTest, ASecondManagerRemovesItself) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<ObjectInputManager>();
    // The reference turns false once its object is destroyed, whereas the plain pointer would
    // dangle. The whole game object goes, not just the component, and the first manager stays the
    // shared instance.
    engine::Ref<engine::GameObject> kept = second->gameObject();
    Step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(ObjectInputManager::instance(), manager);
}

} // namespace
