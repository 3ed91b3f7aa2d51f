/*
 * Exercises the breadcrumb bar: crumbs are added with an action each, then tapped, and the test
 * compares the actions run, the topics left and the click sounds. Actions append their crumb's
 * name to a shared list, so order and repeats show, and sounds are read back from the captured
 * log.
 */
#include "dictionary/TopicTool.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class TopicToolTest : public testing_support::EngineFixture {
protected:
    TopicToolTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        auto* canvas = engine::GameObject::Create("Canvas");
        bar = TopicTool::Build(canvas->transform());
        Step();
    }

    // Adds a crumb whose action records its name.
    void Add(const std::string& name) {
        bar->SetTopicNoneLocalization(name, [this, name] { ran.push_back(name); });
    }
    std::vector<std::string> Sounds() const { return testing_support::SoundKeys(log); }
    // A crumb's list holds its arrow, if it has one, and then the crumb itself, so one less than
    // the size counts the arrows. The list must not be empty, or the unsigned subtraction wraps.
    std::size_t Arrows(std::size_t crumb) const { return bar->ActiveObject()[crumb].size() - 1; }
    void Tap(std::size_t crumb) {
        bar->ActiveObject()[crumb].back()->GetComponent<engine::Button>()->onClick().Invoke();
    }

    testing_support::LogCapture log;
    TopicTool* bar = nullptr;
    Texts ran;
};

TEST_F(TopicToolTest, EveryCrumbButTheFirstStandsAfterAnArrow) {
    Add("Dictionary");
    Add("Animals");
    Add("Pets");
    EXPECT_EQ(Arrows(0), 0u);
    EXPECT_EQ(Arrows(1), 1u);
    EXPECT_EQ(Arrows(2), 1u);
    EXPECT_EQ(bar->ActiveObject()[1].back()->GetComponentInChildren<engine::Text>()->text(), "Animals");
}

TEST_F(TopicToolTest, TappingACrumbRunsItsActionAndRemovesTheLaterOnes) {
    Add("Dictionary");
    Add("Animals");
    Add("Pets");
    Tap(2);
    EXPECT_EQ(ran, Texts{"Pets"});
    EXPECT_EQ(bar->Topics(), (Texts{"Dictionary", "Animals", "Pets"})) << "the last crumb removes nothing";

    // Held through a Ref because it turns false once the object is destroyed, which is how the
    // removal is seen below.
    engine::Ref<engine::GameObject> arrow = bar->ActiveObject()[1].front();
    // The home button acts as a tap on the first crumb: it runs that crumb's action and cuts the
    // trail back to it.
    bar->homeBtn->onClick().Invoke();
    EXPECT_EQ(ran, (Texts{"Pets", "Dictionary"}));
    EXPECT_EQ(bar->Topics(), Texts{"Dictionary"});
    EXPECT_FALSE(arrow) << "the arrows of removed crumbs go with them";
    EXPECT_EQ(Sounds(), (Texts{"Click", "Click"}));
}

TEST_F(TopicToolTest, AnEmptyBarsHomeButtonOnlyClicks) {
    bar->homeBtn->onClick().Invoke();
    EXPECT_EQ(Sounds(), Texts{"Click"});
    EXPECT_TRUE(ran.empty());
}

TEST_F(TopicToolTest, ACrumbWithoutAnActionStillRemovesTheLaterOnes) {
    bar->SetTopic("Dictionary", nullptr);
    Add("Animals");
    // Neither action may run: crumb 0 has none, and Animals is removed without being tapped.
    Tap(0);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(bar->Topics(), Texts{"Dictionary"});
    bar->Reset();
    EXPECT_TRUE(bar->ActiveObject().empty());
}

} // namespace
