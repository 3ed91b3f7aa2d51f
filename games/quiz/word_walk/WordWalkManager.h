#pragma once
#include "games/quiz/word_walk/AnswerJudge.h"
#include "games/quiz/word_walk/GameSetting.h"
#include "games/quiz/word_walk/PlayerInfo.h"
#include "games/quiz/word_walk/QuestionsData.h"
#include "games/quiz/word_walk/WordWalkMessage.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace WordWalk {

class GameReady;
class SetupRoom;

// The spine of the word walk: how the race was entered (a lesson's game, or free
// play with the character picker), its questions and media, the ready countdown,
// the judging and scoring of every card, the players table, the end on the last
// answer or on time-out, and the saved results.
class WordWalkManager : public ActivityFrame::GameFlow {
public:
    static constexpr const char* kGameType = "WWA";
    static constexpr std::int32_t kAmount = 10;        // questions of a race at most
    static constexpr std::int32_t kNoTimeLimit = 3000; // game_time from which a race is untimed
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Tries and seconds per try of a question's sound.
    static constexpr int kSoundTries = 15;
    static constexpr int kSoundTimeOut = 60;

    using QuestionCallback = std::function<void(bool hasNext, const QuestionsData* question)>;
    using StatusCallback = std::function<void(QuestionStatus)>;

    // The next race skips the picker (set by the result panel's play-again button).
    static inline bool tryAgain = false;

    engine::Ref<SetupRoom> setupRoom; // set in the scene
    engine::Ref<GameReady> gameReady; // set in the scene

    GameSetting setting;
    engine::OrderedMap<std::string, PlayerInfo> playersInfo; // by username
    std::int32_t gameIndex = 0;
    std::int32_t repeatCount = 0;
    std::int64_t startTime = 0; // ticks of 100 ns
    std::int64_t endTime = 0;
    bool IsGameStart = false;
    bool IsLearningPath = false;
    std::vector<QuestionsData> questions;
    AnswerJudge judge;

    // What the race's pieces follow: the race is on (after the countdown); a question solved for
    // (points, stage, score); the players at each stage; the end of the race.
    engine::Event<> OnRaceStart;
    engine::Event<std::int32_t, std::int32_t, std::int32_t> OnScored;
    engine::Event<const std::vector<std::int32_t>&> OnPlayers;
    engine::Event<> OnFinished;
    // The race's questions have come, before their media load.
    engine::Event<> OnQuestionsReady;
    // A room's setting has come (a code-0 message).
    engine::Event<const GameSetting&> OnSetting;
    // The character the race plays, once it is chosen for good.
    engine::Event<std::int32_t> OnCharacterChosen;

    // The race time in ticks: running while the race is on, else its length.
    std::int64_t GetTime() const;
    std::int32_t QuestionCount() const { return static_cast<std::int32_t>(questions.size()); }
    bool IsLimitTime() const { return setting.game_time < kNoTimeLimit; }

    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

    // The question at gameIndex, or (false, none) and the race's end.
    void RequestQuestion(const QuestionCallback& callback);
    // Judges card `index` of the current question, scores a solved one and reports the status.
    void ReceiveAnswer(std::int32_t index, const StatusCallback& callback);
    void SendPlayerInfo(PlayerInfo player);
    void OnReceiveData(const std::string& text);
    void OnTimeOut();
    void GameFinish();
    void SaveGame(const PlayerInfo& player);
    void StartGame(std::vector<QuestionsData> list);
    void DownloadData(const std::vector<QuestionsData>& list, std::function<void()> callback);
    // The free-play start with the chosen character (the pin names no room here).
    void OnClickSetupRoom(std::int32_t gameMode, std::int32_t characterIndex, const std::string& pin);

    // The lesson's questions: those of sub_id_list in its order, the unsolvable left out, at most kAmount.
    static std::vector<QuestionsData> KeepLessonQuestions(std::vector<QuestionsData> list,
                                                          const std::vector<std::string>& subIds);
    // The character a lesson race plays: the first question's, else a random one of the four.
    static std::int32_t LessonCharacter(const std::vector<QuestionsData>& list);
    // The player of the stored login name.
    PlayerInfo* Me();

protected:
    void Awake() override;
    void Start() override;
    bool Opens() const override;
    bool CelebratesEnd() const override { return true; }
    TrainerCtrl::ResultType Celebration() const override { return TrainerCtrl::ResultType::Awesome; }

private:
    void PlayAnswer(const std::string& reply) override;
    void DrawCategory(const std::string& reply);
    void FreePlayQuestions(const std::string& reply);
    // The players table anew with the one player of the stored login name.
    void ResetPlayers(std::int32_t characterId);
    // Records the words of all kept questions at once and loads their media, then starts.
    void LoadRace(std::vector<QuestionsData> list, std::function<void()> ready);
    void Begin();

    std::vector<QuestionsData> pending_;
    std::string category_;
};

} // namespace WordWalk
