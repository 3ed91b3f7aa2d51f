#pragma once
#include "activities/frame/ActivityFrame.h"
#include "activities/frame/GameActivity.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The flow of a tracing game: its answer is one content set whose letters the
// game takes by its own rule of sub_id_list (repeats kept, the first unknown
// id ending them), so it checks and plays the letters itself.
template <typename Letter>
class TracingFlow : public ActivityFrame::GameFlow {
public:
    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const final {
        const Checked letters = Letters(reply, game);
        if (const std::string* fault = std::get_if<std::string>(&letters)) return *fault;
        return std::nullopt;
    }

protected:
    // The letters to play, in order, or what is faulty.
    using Checked = std::variant<std::vector<Letter>, std::string>;
    virtual Checked Letters(const std::string& reply, const GameData& game) const = 0;
    // Plays the letters (never empty); the game calls Finish at its end.
    virtual void Play(std::vector<Letter> letters) = 0;

private:
    void PlayAnswer(const std::string& reply) final {
        Checked letters = Letters(reply, Game());
        if (const std::string* fault = std::get_if<std::string>(&letters))
            return ActivityFrame::ShowFaultyContent(*fault);
        Play(std::move(std::get<std::vector<Letter>>(letters)));
    }
};
