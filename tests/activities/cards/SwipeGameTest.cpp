#include "tests/activities/cards/CardGameFixture.h"
#include "tests/support/LogCapture.h"

#include "activities/cards/swipe/DropZone.h"
#include "activities/cards/swipe/SwipeCardDisplay.h"
#include "activities/cards/swipe/SwipeManager.h"

#include "learning/DailyLessonDataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using cards_testing::CardGameFixture;

const char* const kHoverBools[] = {"IsRightTrue", "IsRightFalse", "IsLeftTrue", "IsLeftFalse"};

class SwipeGameTest : public CardGameFixture {
protected:
    static SwipeManager& Manager() { return *SwipeManager::Instance(); }
    static engine::GameObject& Card() { return *Manager().dragObj->gameObject(); }
    // The zone that means "true", or the one that means "false".
    static DropZone& Zone(bool truth) {
        for (DropZone* zone : engine::Object::FindObjectsOfType<DropZone>())
            if (zone->isCorrect == truth) return *zone;
        throw std::out_of_range("no zone");
    }
    static bool Answerable() { return SwipeManager::IsLive() && Manager().isFliped && !Manager().isDraging; }
    static engine::Vector2 CardHome() { return Manager().centerRectPosition; }
    static engine::Vector2 CardAt() { return Manager().dragObj->GetCardRect()->anchoredPosition(); }
    std::size_t Effects(const std::string& name) const {
        const auto entries = log.Entries();
        return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
            return e.message == "PlaySoundEffect " + name;
        }));
    }
    void DropOn(bool truth) { Swipe(Centre(Card()), Centre(*Zone(truth).gameObject())); }
    bool Spoke(const std::string& text) const {
        const auto spoken = synthesis.Spoken();
        return std::any_of(spoken.begin(), spoken.end(), [&](const auto& u) { return u.text == text; });
    }

    testing_support::LogCapture log;
};

// The stand-in's set of four cards played from its lesson: the question line of each card in
// card order; in the first turn the finger shows for 4.5 s and a drop meanwhile answers nothing;
// a card held over a zone shows whether that answer is right ("IsLeft…" for the left "true"
// zone, "IsRight…" for the right "false" one) and leaving the zone clears all four; a wrong drop
// buzzes and the card springs back for the same turn; the right drop says the card's feedback
// and brings the next card; after the last the lesson goes on.
TEST_F(SwipeGameTest, PlaysTheStandInSetFromItsLessonToTheNextActivity) {
    engine::Random::InitState(3);
    OneGameOf("SWIPE", R"("pets-swipe")");
    games["g1"] = OurContent("SWIPE/pets-swipe.json");
    StartGameOf<SwipeManager>();
    ASSERT_TRUE(Await([] { return SwipeManager::IsLive() && Manager().fingerObj->activeSelf(); }));
    const double fingerShown = engine::Time::time();
    const auto& learned = DailyLessonDataManager::Instance()->learnedWordList;
    ASSERT_EQ(learned.size(), 3u);
    EXPECT_EQ(learned[0].word, "cat");
    DropOn(Manager().dragObj->isCorrect);
    EXPECT_EQ(Manager().countQuiz, 0) << "not answerable while the finger shows";
    EXPECT_EQ(Effects("correct"), 0u);
    ASSERT_TRUE(Await([] { return Answerable(); }));
    EXPECT_NEAR(engine::Time::time() - fingerShown, 4.5, 0.05);
    EXPECT_FALSE(Manager().fingerObj->activeSelf());

    const std::vector<std::pair<std::string, std::string>> words{
        {"a", "cat"}, {"a", "dog"}, {"a", "bird"}, {"an", "apple"}};
    std::set<std::string> hovered;
    std::set<bool> truths;
    for (std::size_t turn = 0; turn < words.size(); ++turn) {
        ASSERT_TRUE(Await([] { return Answerable(); })) << turn;
        const auto& [article, word] = words[turn];
        EXPECT_EQ(Manager().titleQuizTxt->text(), "Is this " + article + " " + word + " ?");
        const bool truth = Manager().dragObj->isCorrect;
        truths.insert(truth);

        // Held over each zone in turn, then let go over neither.
        engine::Touch touch;
        touch.position = Centre(Card());
        const engine::Vector2 home = touch.position;
        for (const auto& [phase, at] :
             std::vector<std::pair<engine::TouchPhase, engine::Vector2>>{{engine::TouchPhase::Began, home},
                                                                         {engine::TouchPhase::Moved, home + engine::Vector2{0, 30}},
                                                                         {engine::TouchPhase::Moved, Centre(*Zone(true).gameObject())}}) {
            touch.phase = phase;
            touch.position = at;
            engine::Input::SetTouches({touch});
            Step();
        }
        const std::string left = truth ? "IsLeftTrue" : "IsLeftFalse";
        EXPECT_TRUE(Manager().swipeAnimator->GetBool(left)) << turn;
        hovered.insert(left);
        touch.position = home;
        engine::Input::SetTouches({touch});
        Step();
        for (const char* name : kHoverBools) EXPECT_FALSE(Manager().swipeAnimator->GetBool(name)) << name;
        touch.position = Centre(*Zone(false).gameObject());
        engine::Input::SetTouches({touch});
        Step();
        const std::string right = truth ? "IsRightFalse" : "IsRightTrue";
        EXPECT_TRUE(Manager().swipeAnimator->GetBool(right)) << turn;
        hovered.insert(right);
        touch.position = home;
        engine::Input::SetTouches({touch});
        Step();
        touch.phase = engine::TouchPhase::Ended;
        engine::Input::SetTouches({touch});
        Step();
        engine::Input::SetTouches({});
        Wait(0.5f);
        EXPECT_EQ(Manager().countQuiz, static_cast<std::int32_t>(turn)) << "a drop on neither zone answers nothing";

        if (turn == 0) {
            DropOn(!truth);
            EXPECT_EQ(Effects("wrong"), 1u);
            Wait(0.5f);
            EXPECT_EQ(Manager().countQuiz, 0) << "a wrong answer keeps the turn";
            EXPECT_NEAR(CardAt().x, CardHome().x, 0.5f);
            EXPECT_NEAR(CardAt().y, CardHome().y, 0.5f);
            EXPECT_TRUE(Answerable());
        }
        const std::size_t rightBefore = Effects("correct");
        DropOn(truth);
        EXPECT_EQ(Effects("correct"), rightBefore + 1);
        const std::string feedback = (truth ? "Yes, it is " : "No, it is not ") + article + " " + word + ".";
        ASSERT_TRUE(Await([&] { return Spoke(feedback); })) << feedback;
        if (turn + 1 < words.size()) {
            ASSERT_TRUE(Await([turn] { return Manager().countQuiz == static_cast<std::int32_t>(turn + 1); }));
        }
    }
    EXPECT_EQ(truths.size(), 2u) << "the seed draws both kinds of question";
    EXPECT_EQ(hovered.size(), 4u);
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_TRUE(log.Contains("EndActivity SwipeGame"));
    EXPECT_TRUE(loaded.empty());
}

} // namespace
