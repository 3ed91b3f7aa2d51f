#pragma once
#include "activities/conversation/talk/TalkGameCharacterControl.h"
#include "activities/conversation/talk/TalkGameManager.h"
#include "tests/activities/frame/SpokenWordsFixture.h"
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

// The repeat-after-me game in the app's scene "RepeatGame" against the loopback server, its
// words and scores as SpokenWordsFixture serves them.
class RepeatGameFixture : public cards_testing::SpokenWordsFixture {
protected:
    RepeatGameFixture() {
        GameConfig::Instance()->configData.sceneConfig.insert_or_assign("REPEAT_GAME",
                                                                        SceneConfig{"REPEAT_GAME", {"RepeatGame"}, ""});
    }

    std::string AskedWord() const override { return Asked(); }
    static std::string Asked() {
        auto* control = engine::Object::FindObjectOfType<TalkGameCharacterControl>();
        return control && control->sttControl && !control->sttControl->currentWord.empty()
                   ? control->sttControl->currentWord.front()
                   : std::string();
    }

    // A playground-game home cell of the repeat-after-me game `gameId` is the active cell.
    static void HomeCell(const std::string& gameId) {
        SpokenWordsFixture::HomeCell("cell-repeat", "REPEAT", 12, gameId);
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

    testing_support::LogCapture log;
};

} // namespace talk_testing
