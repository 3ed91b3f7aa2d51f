#pragma once
#include "seams/dictionary/DicPhonicsData.h"
#include "learning/rewards/ResultParticleManage.h"

#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <functional>
#include <string>
#include <vector>

// The dictionary's speaking game as the speech lab's screens reach it. The game itself lives in
// the dictionary, a library above this one: it derives from this interface and, while it lives,
// registers itself as the scene's one speaking game.
class DicVovodeGame {
public:
    enum class StageDictGame {
        None = 0,
        Main = 1,
        PlayGame = 2,
        CountDownStar = 3,
        Speaking = 4,
        Listen = 5,
        Result = 6,
        PhonicsAnimation = 7,
        EndGame = 8,
    };

    // The letters of the word one phoneme group covers, in word order, with its score.
    struct PhoneDataSlot {
        std::string phone;
        std::vector<std::string> phoneMatch;
        int quality_score = 0; // 0 to 100
        int slotCount = 0;
        std::string ErrorType;
    };

    // One spoken word's assessment.
    struct PhoneMainData {
        std::string word;    // one or more words separated by blanks
        int resultScore = 0; // 0 to 100
        double FluencyScore = 0.0;
        double CompletenessScore = 0.0;
        double PronScore = 0.0;
        std::vector<PhoneDataSlot> phoneData; // their letters, in order, spell the word without its blanks
        std::string wordCh;
    };

    // The tag to replay.
    static inline std::string TagName;

    std::string tagName;     // the shown set name
    std::string catagoryTag; // the tag sent to analytics
    std::string StandardName;
    std::string levelName;
    std::string RecordId; // the speech-word record the recordings are uploaded to
    bool IsChangeModeSpeechLab = false;
    bool isSound = true; // the game's sounds are on
    StageDictGame stageGame = StageDictGame::None;
    engine::Ref<ResultParticleManage> canvasCoin; // the coin display
    // Word to its assessment in the current set, in the order the words were spoken.
    engine::OrderedMap<std::string, PhoneMainData> wordDict;

    engine::Event<StageDictGame> OnStageChange;
    // Raised by each result row when its count-up ends.
    engine::Event<> OnUpdatePercentFinish;

    virtual void ChangeStage(StageDictGame stage) = 0;
    // playCount -1 takes the default count; an empty tag lets the game choose a set.
    virtual void InitVovodeByTag(const std::string& tag, int playCount) = 0;
    // The i-th word record of the current list, or null.
    virtual const DicPhonicsData* GetDicPhonicsData(int i) const = 0;
    virtual void PlayPhonic(std::function<void()> callback) = 0;
    virtual void PlayFullWordPhonic() = 0;
    // Replays the child's last recording.
    virtual void PlayRecordPlayerSound() = 0;
    // Offers the next-word and replay buttons.
    virtual void AfterSpeakShow() = 0;

    // The speaking game of the running scene, or null while none is alive.
    static DicVovodeGame* Instance() { return live.get(); }
    static void Instance(DicVovodeGame* game) { live = game; }

protected:
    DicVovodeGame() = default;
    DicVovodeGame(const DicVovodeGame&) = default;
    DicVovodeGame& operator=(const DicVovodeGame&) = default;
    virtual ~DicVovodeGame() = default;

private:
    // Turns false with the game's object, so a new engine needs no reset of it.
    static inline engine::Ref<DicVovodeGame> live;
};

// The tag to replay belongs to one run of the app. Beside the declaration, so that every program
// that reaches the game registers it.
inline const engine::PerEngineStatics dicVovodeGameStatics(DicVovodeGame::TagName);
