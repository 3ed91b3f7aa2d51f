#pragma once
#include "activities/conversation/talk/TalkGameCamera.h"
#include "activities/conversation/talk/TalkGameWordData.h"

#include "foundation/core/Singleton.h"
#include "foundation/ui/HomeCellGamePlayRoomData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The animation trigger names of the repeat-after-me characters.
enum class TalkGameAnimationState { idle = 0, talk = 1, runIn = 2, runOut = 3, listen = 4, happy = 5, incorrect = 6 };

// The repeat-after-me game of the scene "RepeatGame" (game key
// "REPEAT_GAME"): where it was started from, its settings, its words and
// their pictures, and the way back.
class TalkGameManager : public Singleton<TalkGameManager> {
public:
    static constexpr const char* kGameKey = "REPEAT_GAME";
    static constexpr const char* kWordTag = "easy";
    static constexpr std::size_t kWordCount = 5;
    static constexpr std::int32_t kFetchAmount = 10;
    static constexpr int kMaxFetches = 2;
    static constexpr float kPlayroomMusicVolume = 0.15f;

    // Set on the template.
    TalkGameWordData talkGameData;
    engine::Ref<TalkGameCamera> cameraSwitch;
    engine::Ref<engine::Image> backGround;
    engine::Ref<engine::GameObject> sttV2Object; // shown once a picture has answered
    std::shared_ptr<engine::AudioClip> bgm;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> canvasCoin;

    // Run-time state.
    HomeCellGamePlayRoomData gameDataHomeCell;
    std::string intro_word = "repeat_game_intro_word";
    std::string talk_end = "repeat_game_next_turn";
    std::map<std::string, std::shared_ptr<engine::Sprite>> wordDict;
    std::int32_t wordDictCount = 0;
    std::int32_t imageCount = 0; // pictures answered, with or without a picture
    bool isHomeCell = false;
    bool OnStart = false;
    TalkGameAnimationState gameState = TalkGameAnimationState::idle;

    const std::vector<DicPhonicsData>& WordData() const { return talkGameData.word_data; }
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& GetSpriteDict() const { return wordDict; }
    const std::string& Intro_word() const { return intro_word; }
    const std::string& Talk_end() const { return talk_end; }
    const HomeCellGamePlayRoomData& GameDataHomeCell() const { return gameDataHomeCell; }
    TalkGameAnimationState GameState() const { return gameState; }
    TalkGameCamera* Camera() const { return cameraSwitch.get(); }

    // Requests the picture of the next word not yet requested.
    void LoadImage();
    // `amount` words of the tag, from the school's server in the school edition.
    void LoadDicData(const std::string& tag, std::int32_t amount,
                     std::function<void(std::vector<DicPhonicsData>)> done);
    void GetRepeatGameDataByID(const std::string& gameId);
    void SetWordDict();
    // The way out: home for a home cell, else the playroom.
    void Leave();

protected:
    void Start() override;

private:
    void ChooseSource();
    void OnGameData(const std::string& reply);
    void DownLoadBackGroundImage();
    void LoadBGM(const std::string& link, float volume);
    void Fetch(int fetched);

    std::size_t requested_ = 0;
};
