#pragma once
#include "activities/conversation/talk/TalkGameCharacterControl.h"
#include "activities/conversation/talk/TalkGameManager.h"
#include "tests/activities/frame/FrameFixture.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/LogCapture.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "learning/HomeDataCenter.h"
#include "learning/ResultStarReward.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace talk_testing {

// The repeat-after-me game in the app's scene "RepeatGame" against the
// loopback server: the word route answers `wordReplies` in order (none left:
// no word), the speech service scores every recording with the next of
// `scores` (0-100), and every utterance lasts half a second.
class RepeatGameFixture : public cards_testing::FrameFixture {
protected:
    RepeatGameFixture() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign("REPEAT_GAME",
                                                                        SceneConfig{"REPEAT_GAME", {"RepeatGame"}, ""});
        Setting("speech_stt_base", server.BaseUrl() + "/{region}/stt");
        routes["GET /api/dicphonic/tags"] = [this](const testing_support::RecordedRequest&) {
            if (wordReplies.empty()) return testing_support::Reply(200, "[]");
            const std::string reply = wordReplies.front();
            wordReplies.pop_front();
            return testing_support::Reply(200, reply);
        };
        routes["POST /testregion/stt"] = [this](const testing_support::RecordedRequest&) {
            const double score = scores.empty() ? 90.0 : scores.front();
            if (!scores.empty()) scores.pop_front();
            testing_support::Reply reply(200, Assessed(score));
            reply.contentType = "application/json";
            return reply;
        };
    }

    // The answer of the speech service for the word being asked.
    std::string Assessed(double score) const {
        const std::string word = Asked();
        const std::string value = std::to_string(score);
        return R"({"RecognitionStatus":"Success","DisplayText":")" + word + R"(","NBest":[{"Display":")" + word +
               R"(","AccuracyScore":)" + value + R"(,"PronScore":)" + value + R"(,"Words":[{"Word":")" + word +
               R"(","AccuracyScore":)" + value + R"(,"Phonemes":[]}]}]})";
    }
    static std::string Asked() {
        auto* control = engine::Object::FindObjectOfType<TalkGameCharacterControl>();
        return control && control->sttControl && !control->sttControl->currentWord.empty()
                   ? control->sttControl->currentWord.front()
                   : std::string();
    }

    // `count` words named w0, w1, … with pictures, the first `sheets` of them sprite sheets.
    std::string Words(int count, int sheets = 0) const {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(list.empty() ? "" : ",") + R"({"_id":"w)" + std::to_string(i) + R"(","word":"w)" +
                    std::to_string(i) + R"(","img_uri":")" + Media("w" + std::to_string(i) + ".png") +
                    R"(","is_Sprite_Sheet":)" + (i < sheets ? "true" : "false") + "}";
        return "[" + list + "]";
    }

    // A playground-game home cell of the repeat-after-me game `gameId` is the active cell.
    void HomeCell(const std::string& gameId) {
        HomeCellData cell;
        cell._id = "cell-repeat";
        cell.type = HCellType::PgGame;
        cell.data = engine::JsonValue::parse(R"({"_id":"pg","name":"REPEAT","type":12,"game_id":")" + gameId + R"("})");
        HomeDataCenter::Instance()->IsActive(true);
        HomeDataCenter::Instance()->Cells() = {cell};
        HomeDataCenter::Instance()->ActiveCellIndex(0);
    }
    void OpenHomeCell() {
        ActivityManager::Instance()->StartActivity(false);
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<TalkGameManager>() != nullptr; }));
    }
    // The game opened as the playroom opens it.
    void OpenFromPlayroom() {
        LoadingSceneManager::Instance()->LoadScene(SceneName::RepeatGame);
        ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<TalkGameManager>() != nullptr; }));
    }

    static TalkGameManager& Manager() { return *TalkGameManager::Instance(); }
    static TalkGameCharacterControl& Control() { return *engine::Object::FindObjectOfType<TalkGameCharacterControl>(); }
    static bool Recording() {
        auto* control = engine::Object::FindObjectOfType<TalkGameCharacterControl>();
        return control && control->sttControl->sttButton->micState() == SttButtonV2::MicState::Listening;
    }
    static bool StarsUp() { return engine::Object::FindObjectOfType<ResultStarReward>() != nullptr; }

    // Plays the current word to its result: the child speaks, the stars come and go.
    void PlayWord() {
        ASSERT_TRUE(Await([] { return Recording(); }, 20000)) << "turn " << Control().currentGameCount;
        ASSERT_TRUE(Await([] { return StarsUp(); }, 20000));
        ASSERT_TRUE(Await([] { return !StarsUp(); }, 20000));
    }
    // Goes on to the next word.
    void TapNext() {
        ASSERT_TRUE(Await([] { return Control().nextButton->gameObject()->activeSelf(); }, 20000));
        Tap(*Control().nextButton->gameObject());
    }

    speech_testing::LoopbackSynthesis synthesis{0.5f};
    std::deque<std::string> wordReplies;
    std::deque<double> scores;
    testing_support::LogCapture log;
};

} // namespace talk_testing
