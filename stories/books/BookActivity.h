#pragma once
#include "activities/frame/GameActivity.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace ESL {

class BookController;

// A storybook played as a learning-path activity: the base flow fetches the
// cell's book (game type "ESL", its game id the book's id) and hands it to
// the library, which opens it at once; finishing the book ends the activity.
// Outside the learning path the flow does not open and the library shows its
// shelves.
class BookActivity : public ActivityFrame::GameFlow {
public:
    engine::Ref<BookController> controller; // set in the scene

    // The active "ESL" game with a book id, while the home page plays the learning path.
    static std::optional<GameData> RedirectGame();
    std::optional<std::string> CheckContent(const std::string& reply, const GameData& game) const override;

protected:
    bool Opens() const override { return RedirectGame().has_value(); }
    std::optional<GameData> PlayedGame() const override { return RedirectGame(); }

private:
    void PlayAnswer(const std::string& reply) override;
};

} // namespace ESL
