/*
 * Builds a lesson with one driving game as JSON text and starts it. Word makes the entries,
 * DriveSet wraps them into the set stored in games and points gameData at it, and AwaitReady opens
 * the game. The set has to be in place before AwaitReady runs.
 */
#include "tests/games/runner/RocketDriveFixture.h"

#include "backend/startup/GameConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace runner_testing {

RocketDriveFixture::RocketDriveFixture() {
    gameType = "DRIVINGGAME";
    GameConfig::Instance()->configData.sceneConfig.insert_or_assign("DRIVINGGAME",
                                                                    SceneConfig{"DRIVINGGAME", {"RocketDrive"}, ""});
}

std::string RocketDriveFixture::Word(const std::string& word, const std::string& picture,
                                     const std::string& speech) const {
    // Values are pasted in unescaped, so a quote or backslash in one would break the JSON.
    return R"({"word":")" + word + R"(","image_uri":")" + Media((picture.empty() ? word : picture) + ".png") +
           R"(","hit_audio_uri":"","voice_name":"","tts_message":")" + speech + R"(","scale":""})";
}

// The extra text lands right after the closing bracket, so it must be empty or begin with a comma.
void RocketDriveFixture::DriveSet(const std::string& words, const std::string& extra) {
    games["drive"] = R"({"items_info":[)" + words + "]" + extra + "}";
    gameData = R"([{"game_type":"DRIVINGGAME","game_id":"drive","ending_effect":true,"sub_id_list":["drive"]}])";
}

void RocketDriveFixture::ThreeWords(const std::string& extra) {
    DriveSet(Word("cat") + "," + Word("dog") + "," + Word("bird"), extra);
}

RDGameManager& RocketDriveFixture::Manager() { return *engine::Object::FindObjectOfType<RDGameManager>(); }

void RocketDriveFixture::AwaitReady() {
    StartGame<RDGameManager>();
    // A fatal assertion leaves only the function it is in, so a failure inside StartGame must be
    // checked here.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([] {
        auto* manager = engine::Object::FindObjectOfType<RDGameManager>();
        return manager && manager->isLoadTextureReady && manager->panelDia->activeInHierarchy();
    }));
}

} // namespace runner_testing
