/*
 * Lets the storybook flow open for a suitable active game and tests a fetched reply before the
 * library sees it; the reply is parsed once to judge it and once more to hand it over.
 */
#include "stories/books/BookActivity.h"
#include "stories/books/BookController.h"

#include "learning/HomeDataCenter.h"
#include "learning/video/LessonActivity.h"

#include "engine/json/JsonUtility.h"

namespace ESL {

std::optional<GameData> BookActivity::RedirectGame() {
    // IsLive is tested first because Instance() is dereferenced right after it.
    if (!HomeDataCenter::IsLive() || !HomeDataCenter::Instance()->IsRedirect()) return std::nullopt;
    std::optional<GameData> game = LessonActivity::GetActiveGameData();
    if (!game || game->game_type != BookController::kGameType || game->game_id.empty()) return std::nullopt;
    return game;
}

std::optional<std::string> BookActivity::CheckContent(const std::string& reply, const GameData&) const {
    const auto book = engine::JsonUtility::FromJson<BookInfo>(reply);
    if (!book) return "Book data does not read: " + book.error();
    if (book->pages.empty()) return std::string("Book without pages");
    return std::nullopt;
}

void BookActivity::PlayAnswer(const std::string& reply) {
    if (const auto fault = CheckContent(reply, Game())) return ActivityFrame::ShowFaultyContent(*fault);
    // The same reply has just passed CheckContent, so this parse holds a value and needs no second
    // check.
    auto book = engine::JsonUtility::FromJson<BookInfo>(reply);
    ShowBoard();
    if (controller) controller->OpenRedirectBook(std::move(*book));
}

} // namespace ESL
