#pragma once
#include "games/quiz/competitive/CompetitiveNetwork.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Sprite;
class Transform;
} // namespace engine

namespace QuizGameCompetitive2 {

class PlayerData;
class SearchScript;

// The competitive quiz's menu: the competitions the server runs (the first selected), the
// leaderboard of the selected competition, the child's own card, and the play button, which
// looks for players, draws three opponents and places the race's panel into the scene.
class QuizMenuManager : public Singleton<QuizMenuManager> {
public:
    static constexpr engine::Color kOwnRow{0.8588f, 0.9294f, 0.9608f, 1.0f};
    static constexpr engine::Color kOwnCard{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr int kOpponents = 3;

    // Set in the scene.
    engine::Ref<engine::Button> playQuiz;
    engine::Ref<PlayerData> playerData;
    engine::ObjectTemplate quizClone;
    engine::Ref<engine::Transform> quizParent;
    engine::Ref<SearchScript> searchScript;
    engine::ObjectTemplate rivalClone;
    engine::Ref<engine::Transform> rivalParent;
    std::vector<std::shared_ptr<engine::Sprite>> spriteNo; // the medals of ranks 1 to 3
    engine::Ref<engine::GameObject> lookingPlayerPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> showPlayerPanel;
    engine::ObjectTemplate playerShowClone;
    engine::Ref<engine::Transform> playerShowParent;
    engine::ObjectTemplate QuizPanel;
    engine::Ref<engine::Transform> path;
    engine::Ref<engine::GameObject> quizPanelClone;

    std::string selectedQuiz;
    std::string competitiveID;
    std::vector<CompetitiveNetwork::Score> tempScoreList;
    std::vector<std::int32_t> sortList;
    std::vector<CompetitiveNetwork::Score> sortedList;
    std::vector<std::pair<std::string, std::int32_t>> userScores; // by user id, in insertion order
    std::vector<engine::Ref<PlayerData>> tempPlayerList;

    void Init();
    void SetupInfo();
    // Keeps the user's first entry of `highscores`; a later one only raises the kept score.
    void AddScore(const std::vector<CompetitiveNetwork::Score>& highscores, const std::string& user_id,
                  std::int32_t score);
    // The kept entries, highest score first, equal scores in the server's order.
    static std::vector<CompetitiveNetwork::Score> SortDescending(std::vector<CompetitiveNetwork::Score> entries);
    void GotoQuizPanel();
    void CurrentID(engine::Button* button);
    void DeleteQuizPanel();

    PlayerData* Player() const { return playerData.get(); }
    const std::vector<engine::Ref<PlayerData>>& TempPlayerList() const { return tempPlayerList; }
    const std::string& QuizID() const { return selectedQuiz; }
    const std::string& CompetitiveID() const { return competitiveID; }

protected:
    void Start() override;

private:
    engine::Task<void> LoadCompetitions();
    engine::Task<void> LoadLeaderboard();
    void FillOwnCard(PlayerData& card) const;
    void AddRow(const CompetitiveNetwork::Score& entry, std::size_t i);
    engine::IEnumerator SetupShowPlayer();
};

} // namespace QuizGameCompetitive2
