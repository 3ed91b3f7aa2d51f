#pragma once
#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityBehaviour.h"
#include "learning/TrainerCtrl.h"
#include "learning/UnitInfo.h"

#include "backend/storage/LearnedData.h"

#include "engine/json/JsonUtility.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace ActivityFrame {

// The flow that every lesson and home game runs once: the game to play (the
// lesson's game at its index, or the home cell's), its type and id checked,
// its content fetched through the REST client and checked, then played; and
// its end, which runs once however often the game reports it. A game fills
// in the hooks: how its answer reads, what is faulty in it, how it plays, and
// what its end does before it leaves.
class GameFlow : public ActivityBehaviour {
public:
    // Runs the flow; a game prepares itself in Prepare, not here.
    void Init(ActivityInfo activityInfo) final;

    // What is faulty in the server's answer for the game: none when it plays.
    virtual std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const = 0;

    // The game's end. The first call hides the home button, celebrates (or
    // waits EndDelay seconds), then runs OnEnd and Leave; later calls do nothing.
    void Finish();
    bool Finished() const { return finished_; }

    // The game being played (empty before Init found one).
    const GameData& Game() const { return game_; }

protected:
    // False keeps the game from starting (a game whose content is set by hand in debug mode).
    virtual bool Opens() const { return true; }
    // Runs before the content is asked for, also when there is no game to play.
    virtual void Prepare() {}
    // False: the game is prepared but asks for no content (a scene's wrapper in debug mode, whose
    // own game asks for its content).
    virtual bool AsksContent() const { return true; }
    // The game to play (none: the faulty-content dialog): by default the lesson's game at its index,
    // or the home cell's; a game that another rule names overrides it.
    virtual std::optional<GameData> PlayedGame() const { return GameToPlay(); }
    // The request's options: the type and id checked first; the first id of sub_id_list named.
    virtual bool ChecksTypeAndId() const { return true; }
    virtual bool AsksFirstSubId() const { return false; }
    // Runs once the type and id passed their check, just before the content is asked for.
    virtual void Asking() {}
    // Asks for the game's content (the game-data route by default); a game with a route of its
    // own asks there and hands the reply to `answered`.
    virtual void Ask(const GameData& game, std::function<void(std::string)> answered);

    // The end's hooks: whether the guide celebrates (the game's ending_effect unless the game
    // always does) and with which cheer, the wait otherwise, what the game clears, and where it
    // goes (the next activity).
    virtual bool CelebratesEnd() const { return game_.ending_effect; }
    virtual TrainerCtrl::ResultType Celebration() const { return TrainerCtrl::ResultType::Fantastic; }
    virtual float EndDelay() const { return 3.0f; }
    virtual void OnEnd() {}
    virtual void Leave();

    // The board is up: the loading screen goes (then `hidden`) and the home button shows.
    void ShowBoard(std::function<void()> hidden = {});

private:
    // The answer checked and played, or the faulty-content dialog.
    virtual void PlayAnswer(const std::string& reply) = 0;
    void Conclude();

    GameData game_;
    bool finished_ = false;
};

// The flow for a game whose content is a list of sets of one kind. By default
// the answer is a list of sets, the sets of sub_id_list are kept in its order
// and the words of each are recorded; a game overrides ReadSets for another
// form and Faulty for the sets it cannot play.
template <typename Set>
class GameActivity : public GameFlow {
public:
    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const final {
        const auto checked = Checked(reply, game);
        if (const std::string* fault = std::get_if<std::string>(&checked)) return *fault;
        return std::nullopt;
    }

protected:
    virtual std::optional<std::vector<Set>> ReadSets(const std::string& reply) const {
        auto sets = engine::JsonUtility::FromJson<std::vector<Set>>(reply);
        if (!sets) return std::nullopt;
        return std::move(*sets);
    }
    // What makes the kept sets unplayable ("…" for the dialog), none when they play.
    virtual std::optional<std::string> Faulty(const std::vector<Set>&) const { return std::nullopt; }
    // Plays the kept sets (never empty); the game calls Finish at its end.
    virtual void Play(std::vector<Set> sets) = 0;

private:
    // The sets of sub_id_list in the answer's order, or what is faulty.
    std::variant<std::vector<Set>, std::string> Checked(const std::string& reply, const GameData& game) const {
        std::optional<std::vector<Set>> sets = ReadSets(reply);
        if (!sets) return std::string("Game data is not a list of content sets");
        if (game.sub_id_list.empty()) return std::string("Empty sub_id_list");
        const auto positions = FirstPositions(game.sub_id_list);
        std::vector<Set> listed;
        for (Set& set : *sets)
            if (positions.contains(set._id)) listed.push_back(std::move(set));
        if (listed.empty()) return std::string("No content set of sub_id_list in the game data");
        if (std::optional<std::string> fault = Faulty(SelectSets(listed, game.sub_id_list))) return std::move(*fault);
        return listed;
    }

    // The words are recorded in the answer's order; the game plays the sets in sub_id_list's.
    void PlayAnswer(const std::string& reply) final {
        auto checked = Checked(reply, Game());
        if (std::string* fault = std::get_if<std::string>(&checked)) return ShowFaultyContent(*fault);
        const auto& listed = std::get<std::vector<Set>>(checked);
        if constexpr (std::is_base_of_v<LearnedData, Set>) RecordLearnedWords(listed);
        Play(SelectSets(listed, Game().sub_id_list));
    }
};

} // namespace ActivityFrame
