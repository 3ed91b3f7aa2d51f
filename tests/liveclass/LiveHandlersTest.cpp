#include "tests/liveclass/LiveClassFixture.h"

#include "liveclass/handlers/ActionImageHandle.h"
#include "liveclass/handlers/ActionMicHandle.h"
#include "liveclass/handlers/ActionVideoHandle.h"

#include "tests/activities/frame/FingerTap.h"
#include "tests/support/LogCapture.h"

#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using liveclass_testing::LiveClassFixture;

// The classroom joined to a class with one picture "pic-a" (20 % to 40 % of the area across,
// 10 % to 30 % up), a sound "snd-a" at volume 0.5 and the 20 s overlay video "vid-a".
class LiveHandlersTest : public LiveClassFixture {
protected:
    void SetUp() override {
        OpenScene();
        const std::string resources = R"([{"_id":"pic-a","type":"image","data":{"uri":")" + PictureUri("pic-a") +
                                      R"(","min_x":"20","min_y":"10","max_x":"40","max_y":"30"}},)"
                                      R"({"_id":"snd-a","type":"sound","data":{"uri":")" +
                                      server.BaseUrl() +
                                      R"(/snd/a.wav","volume":"0.5"}},)"
                                      R"({"_id":"vid-a","type":"video","data":{"uri":")" +
                                      liveclass_testing::Clip("live_overlay").string() + R"("}}])";
        JoinClass(ClassJson("[]", resources));
        // The class has started: the waiting screen is gone.
        Control().ActiveLoadProgressbar(false, "");
    }

    void Run(const std::string& type, const std::string& data) {
        LiveActionConfig action;
        action.action_type = type;
        action.data = *engine::JsonUtility::Parse(data);
        Room().ActiveAction(action);
    }
    void Picture(const std::string& extra) {
        Run("update_image", R"({"resource_id":"pic-a","is_active":true)" + extra + "}");
    }
    engine::GameObject& PictureObject() { return *Room().actionImageHandle->poolObjects.at("pic-a"); }
    engine::RectTransform& PictureRect() { return *PictureObject().GetComponent<engine::RectTransform>(); }
    float Alpha() {
        auto* group = PictureObject().GetComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }
    float Scale() { return PictureObject().transform()->localScale().x; }
};

// Pictures start at their resource's rectangle; moves add to where the picture is, hiding keeps
// the object, and showing it again finds it where it was.
TEST_F(LiveHandlersTest, MovesAddUpAndHidingKeepsThePicture) {
    Picture("");
    EXPECT_FLOAT_EQ(PictureRect().anchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(PictureRect().anchorMax().y, 0.3f);
    Picture(R"(,"d_min_x":"10")");
    Picture(R"(,"d_min_x":"10","d_max_y":"x")");
    EXPECT_NEAR(PictureRect().anchorMin().x, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(PictureRect().anchorMax().y, 0.3f);
    Run("update_image", R"({"resource_id":"pic-a","is_active":false})");
    EXPECT_FALSE(PictureObject().activeSelf());
    Picture("");
    EXPECT_TRUE(PictureObject().activeSelf());
    EXPECT_NEAR(PictureRect().anchorMin().x, 0.4f, 1e-5f);
}

// "transform" slides the edges over its duration; without it they jump at once.
TEST_F(LiveHandlersTest, TransformSlidesTheEdgesOverItsDuration) {
    Picture(R"(,"d_min_x":"10","d_max_x":"10","duration":"2","effect":"transform")");
    EXPECT_FLOAT_EQ(PictureRect().anchorMin().x, 0.2f);
    Step(50); // 1 s
    EXPECT_NEAR(PictureRect().anchorMin().x, 0.25f, 0.01f);
    EXPECT_NEAR(PictureRect().anchorMax().x, 0.45f, 0.01f);
    Step(60);
    EXPECT_NEAR(PictureRect().anchorMin().x, 0.3f, 1e-5f);
    EXPECT_NEAR(PictureRect().anchorMax().x, 0.5f, 1e-5f);
}

// Effects of one action run together over 0.5 s when no duration is given; names are matched
// exactly, so a blank after the comma leaves the second one out and ends the action with an error;
// "fade_out" shows the picture whole again at its end.
TEST_F(LiveHandlersTest, EffectsRunTogetherAndAreMatchedExactly) {
    testing_support::LogCapture log;
    Picture(R"(,"effect":"fade_in,scale_up")");
    Step(13); // 0.26 s
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 0.7f);
    EXPECT_GT(Scale(), 0.1f);
    EXPECT_LT(Scale(), 1.0f);
    Step(20);
    EXPECT_EQ(PictureObject().GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    Picture(R"(,"effect":"fade_in, scale_up")");
    Step(13);
    EXPECT_LT(Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "' scale_up'"));
    Step(20);

    Picture(R"(,"effect":"fade_out","duration":"1")");
    Step(25);
    EXPECT_NEAR(Alpha(), 0.5f, 0.1f);
    Step(30);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

// A tap on an interactive picture sends one answer and shows the like effect at the finger; a
// picture that is not interactive sends nothing and shows nothing.
TEST_F(LiveHandlersTest, ATapOnAnInteractivePictureSendsOneAnswer) {
    for (const bool interactive : {false, true}) {
        SCOPED_TRACE(interactive);
        Picture(std::string(R"(,"is_interactive":)") + (interactive ? "true" : "false"));
        Step(2);
        const std::size_t before = On("/api/live/actionfeedback").size();
        cards_testing::FingerTap(PictureObject(), [this] { Step(); });
        Step(5);
        const auto likes = engine::GameObject::FindAll("LorraLike(Clone)");
        if (!interactive) {
            Step(20);
            EXPECT_EQ(On("/api/live/actionfeedback").size(), before);
            EXPECT_TRUE(likes.empty());
            continue;
        }
        ASSERT_TRUE(Await([&] { return On("/api/live/actionfeedback").size() == before + 1; }));
        const std::string body = On("/api/live/actionfeedback").back().body;
        EXPECT_NE(body.find(R"("user_id":"pid","action_type":"update_image")"), std::string::npos) << body;
        EXPECT_NE(body.find(R"("resource_id":"pic-a")"), std::string::npos) << body;
        EXPECT_EQ(likes.size(), 1u);
        Step(20);
        EXPECT_EQ(On("/api/live/actionfeedback").size(), before + 1);
    }
}

// A sound plays at the resource's volume times the action's.
TEST_F(LiveHandlersTest, ASoundPlaysAtTheProductOfItsVolumes) {
    Run("play_sound", R"({"resource_id":"snd-a","volume":"0.8"})");
    ASSERT_TRUE(Await([] {
        for (const auto& audio : SoundManager::Instance()->soundList)
            if (audio && audio->clip && std::fabs(audio->volume - 0.4f) < 1e-5f) return true;
        return false;
    }));
}

// The overlay video plays from its start when `start_at` lies beyond its end, and stops and hides
// when told not to play.
TEST_F(LiveHandlersTest, TheOverlayVideoIgnoresAStartBeyondItsEnd) {
    testing_support::LogCapture log;
    Run("update_video", R"({"resource_id":"vid-a","is_play":true,"start_at":"00:00:30,000"})");
    engine::MediaPlayer& player = *Room().actionVideoHandle->videoPlayer;
    ASSERT_TRUE(Await([&player] { return player.CanPlay(); }));
    Step(5);
    EXPECT_TRUE(log.Contains("JumpTo [30000],Video duration [20"));
    EXPECT_LT(player.GetCurrentTime(), 1.0);
    EXPECT_TRUE(Room().actionVideoHandle->videoDisplay->gameObject()->activeSelf());
    Run("update_video", R"({"resource_id":"vid-a","is_play":false})");
    EXPECT_FALSE(Room().actionVideoHandle->videoDisplay->gameObject()->activeSelf());
    EXPECT_FALSE(player.IsPlaying());
}

// The speaking task: stars by score, the answer with the score in two decimals, and the wrong
// sound at 0.5 and below.
TEST_F(LiveHandlersTest, TheSpeakingTaskGivesStarsByScore) {
    struct Case {
        double score;
        int stars;
        const char* sent;
    };
    const Case cases[] = {{85, 2, "85.00"}, {50, 1, "50.00"}, {30, 0, "30.00"}};
    int total = 0;
    testing_support::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        log.Clear();
        Run("popup_mic", R"({"word":"cat","duration":"3"})");
        const std::size_t before = On("/api/live/actionfeedback").size();
        TarnDevelopment::Plugins::AZSpeechRecognition::VerificationResponse response;
        TarnDevelopment::Plugins::AZSpeechRecognition::WordResult heard;
        heard.category = "cat";
        heard.hypothesis_score = c.score;
        response.results.push_back(heard);
        Room().actionMicHandle->OnSpeakFinished(response);
        total += c.stars;
        EXPECT_EQ(Data().StarAmount(), total);
        // The scene's sound table has no clips here: the wrong sound shows as its look-up.
        EXPECT_EQ(log.Contains("quizIncorrect"), c.score <= 50);
        ASSERT_TRUE(Await([&] { return On("/api/live/actionfeedback").size() == before + 1; }));
        const std::string body = On("/api/live/actionfeedback").back().body;
        EXPECT_NE(body.find(std::string(R"("word":"cat","score":")") + c.sent + R"(","star_amount":)" +
                            std::to_string(c.stars)),
                  std::string::npos)
            << body;
    }
}

} // namespace
