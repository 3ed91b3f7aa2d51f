#include "tests/activities/conversation/MinichatFixture.h"

#include "activities/frame/PictureAnswerScene.h"
#include "learning/characters/MinichatCharacter.h"
#include "seams/school/WexaAnalytics.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"

#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// The player with its speak button, the finger effect and a text-to-speech
// that speaks every text for `speech` seconds.
class MinichatNodeStepsTest : public minichat_testing::MinichatFixture {
protected:
    MinichatNodeStepsTest() {
        PictureAnswerScene::BuildEffects();
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        player->mic = SpeakButtonTemplates::MakeSttButton("Mic", canvas->transform(), {0.0f, 0.0f});
        CharacterAnimation::AnimationController::ttsSpeak = [this](const std::string&, TTSConfig::VoiceName, int,
                                                                   std::function<void()> done) {
            player->Delay(speech, std::move(done));
        };
    }

    // Seconds from the start of one played node to the start of the next. The first node
    // may wait for its media, which a busy machine's server sends late: that wait is not timed.
    float Between(const std::string& from, const std::string& to) {
        const auto last = [this] {
            const std::vector<std::string> played = Played();
            return played.empty() ? std::string() : played.back();
        };
        if (!Await([&] { return last() == from; })) return -1.0f;
        for (float t = 0.0f; t < 30.0f; t += kDefaultDt) {
            if (last() == to) return t;
            Step();
        }
        return -1.0f;
    }
    // The same player for another game.
    void Replay() {
        log.Clear();
        answered = 0;
        player->isGameFinish = false;
        player->currentGameIndex = 0;
    }
    bool StarPanelShown() const { return log.Contains("[ResultStarReward] score"); }
    void Tap() {
        engine::PointerEventData click(nullptr);
        mascot->characterEventTrigger->OnPointerClick(click);
    }

    float speech = 0.0f;
};

// Two answers that both score 0.7 choose the earlier one; a wrong answer takes the
// question's first name that is no answer, and without one leaves the game.
TEST_F(MinichatNodeStepsTest, TheBestAnswerChoosesTheWayAndAWrongOneTakesTheOtherName) {
    const std::string graph = R"({"minichats":[{"node_list":[
        {"type":0,"node_name":"q","goto_node":["apple","pear"%s]},
        {"type":1,"node_name":"apple","word":["apple"],"goto_node":["A"]},
        {"type":1,"node_name":"pear","word":["pear"],"goto_node":["B"]},
        {"type":6,"node_name":"A"},{"type":6,"node_name":"B"},{"type":6,"node_name":"again"}]}]})";
    const auto with = [&](const std::string& extra) {
        std::string json = graph;
        json.replace(json.find("%s"), 2, extra);
        return json;
    };
    std::vector<std::string> tracked;
    WEXA::WexaAnalytics::TrackWord = [&](const std::string& activity, bool tryAgain, const auto&, const std::string&) {
        tracked.push_back(activity + (tryAgain ? " again" : " right"));
    };

    Play(with(""));
    ASSERT_TRUE(Answer({{"apple", 70.0}, {"pear", 70.0}}));
    ASSERT_TRUE(Await([&] { return finished == 1; }));
    EXPECT_THAT(Played(), ElementsAre("q", "A"));
    EXPECT_TRUE(StarPanelShown()) << "the older flow's question shows its stars";

    Replay();
    Play(with(R"(,"again")"));
    ASSERT_TRUE(Answer({{"apple", 30.0}, {"pear", 30.0}}));
    ASSERT_TRUE(Await([&] { return finished == 2; }));
    EXPECT_THAT(Played(), ElementsAre("q", "again"));
    EXPECT_TRUE(log.Contains("[ResultStarReward] score 30"));

    Replay();
    Play(with(""));
    ASSERT_TRUE(Answer({{"apple", 30.0}}));
    ASSERT_TRUE(Await([&] { return exited == 1; }));
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(tracked, ElementsAre("minichat right", "minichat again", "minichat again"));
}

// Before any Question the hide flag is set: a right answer to a QuestionPopup
// shows no stars and goes on 3.5 s later; an empty listening time gives 5 s.
TEST_F(MinichatNodeStepsTest, AQuestionPopupBeforeAnyQuestionShowsNoStarsAndListensFiveSeconds) {
    Play(R"({"minichats":[{"node_list":[
        {"type":5,"node_name":"pop","mic_duration":"0","goto_node":["yes"]},
        {"type":1,"node_name":"yes","word":["yes"],"goto_node":["next"]},
        {"type":6,"node_name":"next"}]}]})");
    ASSERT_TRUE(Await([&] { return listens() == 1; }));
    EXPECT_FLOAT_EQ(player->mic->Delay(), 5.0f);
    ASSERT_TRUE(Answer({{"yes", 60.0}}));
    const float waited = Between("pop", "next");
    EXPECT_NEAR(waited, 3.5f, 0.1f);
    EXPECT_FALSE(StarPanelShown());
}

TEST_F(MinichatNodeStepsTest, AQuestionWithoutAnswerWordsSaysSoAndStillListens) {
    Play(R"({"minichats":[{"node_list":[
        {"type":0,"node_name":"ask","goto_node":["silent"]},
        {"type":1,"node_name":"silent","word":[""]}]}]})");
    ASSERT_TRUE(Await([&] { return listens() == 1; }));
    EXPECT_TRUE(log.Contains("silent : no answer detect"));
    EXPECT_TRUE(log.Contains("No answer node to check\n Node name : ask"));
}

// An Animation node with delay 2: by text-to-speech the end animation (a 1.5 s
// cheer) is followed by the delay; by a clip, in the older flow, it is not.
TEST_F(MinichatNodeStepsTest, AnAnimationsDelayFollowsSpeechButNotAClip) {
    speech = 0.5f;
    Play(R"({"minichats":[{"node_list":[
        {"type":2,"node_name":"spoken","word":["Hi"],"delay":"2","end_animation":4,"goto_node":["clip"]},
        {"type":2,"node_name":"clip","audio_uri":"@hi.wav","delay":"2","end_animation":4,"goto_node":["end"]},
        {"type":6,"node_name":"end"}]}]})");
    EXPECT_NEAR(Between("spoken", "clip"), 0.5f + 1.5f + 2.0f, 0.2f);
    EXPECT_NEAR(Between("clip", "end"), 0.5f + 1.5f, 0.2f) << "the half-second clip and the cheer only";
}

// Without a delay the tap window lasts 10 s; three quick taps each play the tap
// animation, and the finger comes back only once the last one has finished.
TEST_F(MinichatNodeStepsTest, ATapWindowOfTenSecondsAndTheFingerBackAfterTheLastTap) {
    Play(R"({"minichats":[{"node_list":[
        {"type":7,"node_name":"tap","tap_animation":4,"goto_node":["after"]},
        {"type":6,"node_name":"after"}]}]})");
    ASSERT_TRUE(Await([&] { return !Played().empty(); }));
    EXPECT_TRUE(player->currentFinger);
    EXPECT_TRUE(mascot->minichatCharacter->tapArea->gameObject()->activeSelf());
    for (int tap = 0; tap < 3; ++tap) {
        Tap();
        Step(5);
        EXPECT_FALSE(player->currentFinger) << tap;
    }
    Step(static_cast<int>(1.0f / kDefaultDt));
    EXPECT_FALSE(player->currentFinger) << "the last tap's animation still plays";
    ASSERT_TRUE(Await([&] { return static_cast<bool>(player->currentFinger); }));
    EXPECT_EQ(Played().size(), 1u);
    ASSERT_TRUE(Await([&] { return Played().size() == 2; }));
    EXPECT_FALSE(mascot->minichatCharacter->tapArea->gameObject()->activeSelf());
    EXPECT_FALSE(player->currentFinger);
}

TEST_F(MinichatNodeStepsTest, TheTapWindowEndsAfterTenSeconds) {
    Play(R"({"minichats":[{"node_list":[
        {"type":7,"node_name":"tap","goto_node":["after"]},{"type":6,"node_name":"after"}]}]})");
    EXPECT_NEAR(Between("tap", "after"), 10.0f, 0.1f);
}

} // namespace

namespace {

// A video the lesson's playlist does not hold is logged and passed over as a
// closing video: the surface cleared, the background back, the script going on.
TEST_F(MinichatNodeStepsTest, AVideoMissingFromThePlaylistIsPassedOverAsAClosingOne) {
    Play(R"({"minichats":[{"node_list":[
        {"type":4,"node_name":"film","video_uri":"@nowhere.mp4","goto_node":["after"]},
        {"type":6,"node_name":"after"}]}]})");
    ASSERT_TRUE(Await([&] { return finished == 1; }));
    EXPECT_TRUE(log.Contains("null video"));
    EXPECT_THAT(Played(), ElementsAre("film", "after"));
    EXPECT_FALSE(player->currentVideo);
}

} // namespace
