#pragma once
#include "activities/conversation/talk/TalkActivity.h"
#include "tests/activities/frame/FrameFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/ui/UniversalPause.h"
#include "learning/ResultStarReward.h"
#include "speechscreens/buttons/SttButton.h"
#include "speech/recognition/SttManager.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace talk_testing {

// The talk activity played from a lesson of the learning path in the app's
// video-lesson scene, against the loopback server.
class TalkFixture : public cards_testing::FrameFixture {
protected:
    TalkFixture() {
        gameType = "TALK";
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign(
            "TALK", SceneConfig{"TALK", {"MovieGame"}, "Games/Talk"});
    }

    // A content set of the word with its picture and question sound, and further fields.
    std::string Talk(const std::string& id, const std::string& word, const std::string& extra = "") const {
        return R"({"_id":")" + id + R"(","word":")" + word + R"(","img_uri":")" + Media(id + ".png") +
               R"(","sound_uri":")" + Media(id + ".wav") + R"(","learned_words":[{"word":")" + word + R"("}])" + extra +
               "}";
    }
    void Serve(const std::string& sets) { games["g1"] = "[" + sets + "]"; }

    static TalkActivity& Game() { return *engine::Object::FindObjectOfType<TalkActivity>(); }
    static bool Listening() { return engine::Object::FindObjectOfType<TalkActivity>() && Game().isShowBtn; }
    static bool StarsUp() { return engine::Object::FindObjectOfType<ResultStarReward>() != nullptr; }
    static bool PauseShown() { return UniversalPause::Instance()->canvas->alpha() > 0.0f; }

    // Once the microphone is up, the assessment answers with the score (0-100) for the word.
    void Say(const std::string& word, double score) {
        ASSERT_TRUE(Await([] { return Listening(); }));
        SttManager::WordResult result;
        result.category = word;
        result.hypothesis_score = score;
        result.PronScore = score;
        SttManager::VerificationResponse response;
        response.results.push_back(result);
        SttManager::Instance()->_responseData = response;
        Game().SpeakButton->OnSpeechToTextFinish({result});
    }
    // The stars have come and gone.
    void AwaitStars() {
        ASSERT_TRUE(Await([] { return StarsUp(); }));
        ASSERT_TRUE(Await([] { return !StarsUp(); }, 600));
    }

    testing_support::LogCapture log;
};

} // namespace talk_testing
