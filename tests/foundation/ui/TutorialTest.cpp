/*
 * Runs a tutorial from its first step to its close and checks which tagged objects are raised
 * above the rest of the screen at each step. The fixture builds the tutorial inactive, with its
 * buttons, step slots and callbacks in place, and each test then activates or shows it. Presses go
 * straight to the buttons' click events. Results are read from the canvas sorting of the tagged
 * objects, the recorded step reports, the number of closes and the sound keys in the log.
 */
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;

// A tutorial with a next and a close button over the given step slots
// (false: an empty slot), and screen objects carrying tags.
class TutorialTest : public testing_support::EngineFixture {
protected:
    // The sound manager has no clips, so each sound asked for leaves its key in the log. The
    // finger template is registered under the path the steps use, which lets a step create its
    // pointing finger without an asset.
    TutorialTest() {
        GameObject::Create("Sound")->AddComponent<SoundManager>();
        engine::ObjectTemplate::Register(TutorialStep::kFingerPath, [] { return GameObject::Create("FingerPoint"); });
    }

    // The root stays inactive while it is wired, so nothing runs on a half-built tutorial; the
    // caller activates it. An empty slot still takes a place in the list, which keeps the later
    // step numbers unchanged.
    Tutorial* Make(const std::vector<bool>& slots) {
        GameObject* root = GameObject::Create("Tutorial");
        root->SetActive(false);
        tutorial = root->AddComponent<Tutorial>();
        tutorial->nextStepBtn = Child("Next", root)->AddComponent<engine::Button>();
        tutorial->closeBtn = Child("Close", root)->AddComponent<engine::Button>();
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]) {
                tutorial->steps.emplace_back();
                continue;
            }
            GameObject* stepObj = Child("Step" + std::to_string(i), root);
            stepObj->SetActive(false);
            tutorial->steps.emplace_back(stepObj->AddComponent<TutorialStep>());
        }
        tutorial->OnTutorialStep = [this](int32_t step, int32_t total) { reports.emplace_back(step, total); };
        tutorial->OnCloseTutorial = [this] { ++closes; };
        return tutorial;
    }
    static GameObject* Child(const std::string& name, GameObject* parent) {
        GameObject* obj = GameObject::Create(name);
        obj->transform()->SetParent(parent->transform());
        return obj;
    }
    // The x position is the length of the name, so "ZeroAndTwo" lies at (10, 5) and "BeyondAndOne"
    // at (12, 5). That lets a test tell which object the finger points at.
    GameObject* Tagged(const std::string& name, std::vector<int32_t> indices) {
        GameObject* obj = GameObject::Create(name);
        obj->transform()->position({static_cast<float>(name.size()), 5.0f, 0.0f});
        obj->AddComponent<TutorialTag>()->stepIndexs = std::move(indices);
        return obj;
    }
    // The sorting order the object is lifted to, or none when not lifted.
    static std::optional<int32_t> Lift(GameObject* obj) {
        auto* canvas = obj->GetComponent<engine::Canvas>();
        if (!canvas || !canvas->overrideSorting()) return std::nullopt;
        return canvas->sortingOrder();
    }
    void Next() { tutorial->nextStepBtn->onClick().Invoke(); }

    testing_support::LogCapture log;
    Tutorial* tutorial = nullptr;
    std::vector<std::pair<int32_t, int32_t>> reports;
    int closes = 0;
};

TEST_F(TutorialTest, StepsLiftTheirTaggedObjectsAndReportEachChangeUntilTheEnd) {
    // Tagged objects are made before the tutorial is activated, because tags are collected only
    // when it first opens.
    GameObject* both = Tagged("ZeroAndTwo", {0, 2});
    GameObject* one = Tagged("BeyondAndOne", {3, 1});
    Make({true, true, true});
    tutorial->gameObject()->SetActive(true);
    Step();

    // Valid indices for three steps are 0 to 2. The bad one is logged and skipped without dropping
    // the tag's other index, 1.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "array out of range")) << "index 3 of three steps";
    using Reports = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(reports, (Reports{{0, 3}}));
    EXPECT_EQ(Lift(both), 500);
    EXPECT_EQ(Lift(one), std::nullopt);
    engine::Transform* step0 = tutorial->steps[0]->transform();
    ASSERT_EQ(step0->childCount(), 1);
    GameObject* finger = step0->GetChild(0)->gameObject();
    // One above the lifted object, so the finger is drawn over what it points at.
    EXPECT_EQ(Lift(finger), 501);
    EXPECT_EQ(finger->transform()->position(), both->transform()->position());

    Next();
    EXPECT_EQ(Lift(both), std::nullopt) << "it drops back in step 1";
    EXPECT_EQ(Lift(one), 500) << "the tag's valid index still counts";
    EXPECT_FALSE(tutorial->steps[0]->gameObject()->activeSelf());
    Next();
    EXPECT_EQ(Lift(both), 500);
    EXPECT_EQ(closes, 0);
    Next();
    // The last report has the step equal to the total, (3, 3), which marks the end and not a
    // fourth step.
    EXPECT_EQ(reports, (Reports{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    EXPECT_EQ(Lift(both), std::nullopt);

    tutorial->Close();
    EXPECT_EQ(closes, 1) << "the close callback runs once";
    // One "Select", then one "Click" for each of the three presses; the extra Close asks for no
    // sound.
    EXPECT_EQ(testing_support::SoundKeys(log), (std::vector<std::string>{"Select", "Click", "Click", "Click"}));
}

TEST_F(TutorialTest, AnEmptySlotIsPassedOver) {
    Make({true, false, true});
    tutorial->Show(0, false);
    Next();
    EXPECT_EQ(tutorial->count, 2);
    EXPECT_TRUE(tutorial->steps[2]->gameObject()->activeSelf());
    // The empty slot still counts towards the total of 3, and the step reported is the slot's
    // index, 2.
    EXPECT_EQ(reports.back(), std::make_pair(2, 3));
}

TEST_F(TutorialTest, TapToEndClosesOnTheFirstTapWithoutAStepReport) {
    Make({true, true, true});
    tutorial->Show(0, true);
    // Drops what Show has reported, so that only a report caused by the tap could fill the list.
    reports.clear();
    Next();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
}

TEST_F(TutorialTest, CloseButtonEndsTheTutorialAndTagsMadeLaterAreNotCollected) {
    Make({true, true});
    tutorial->Show(0, false);
    GameObject* late = Tagged("Late", {0});
    // Showing the same step again does not search for tags anew; otherwise the late object, tagged
    // for step 0, would be lifted here.
    tutorial->Show(0, false);
    EXPECT_EQ(Lift(late), std::nullopt);
    tutorial->closeBtn->onClick().Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(tutorial->steps[0]->gameObject()->activeSelf());
}

} // namespace
