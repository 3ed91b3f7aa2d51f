// The picture dictionary's library of the content folder (games/DICTIONARY/library.json)
// and the stars each child has earned in it.
#include "tools/standin/ContentFiles.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <optional>
#include <string>

namespace standin {

// Registers the dictionary's handlers on the HTTP server. They keep `this` and copies of the
// helper lambdas, since they run long after this method has returned, so the Server must outlive
// them.
void Server::DictionaryRoutes() {
    // Reads and parses the file anew for each request, so a changed library shows without a
    // restart. On failure the 500 is already written, and a caller that gets nothing must return
    // without replying again.
    auto library = [this](Response& response) -> std::optional<Json> {
        auto file = ResolveInside(content_.Folder() / "games", "DICTIONARY/library.json");
        auto text = file ? ReadWholeFile(*file) : std::nullopt;
        Json parsed = text ? Json::parse(content_.WithOrigin(*text), nullptr, false) : Json();
        // A discarded parse is not an object either, so broken JSON is caught here together with a
        // missing file.
        if (!text || !parsed.is_object()) {
            Reply::Error(response, 500, "the dictionary's library is missing or broken");
            return std::nullopt;
        }
        return parsed;
    };
    // Makes a reader for one top-level list of the library. Only the pointer `name` is kept, so it
    // must be a string literal or live as long. A library without that list gives an empty array.
    auto section = [library](const char* name) {
        return [library, name](Response& response) -> std::optional<Json> {
            auto found = library(response);
            if (!found) return std::nullopt;
            return found->value(name, Json::array());
        };
    };
    http_->Get("/api/library/getLibraryId",
               [this, categories = section("categories")](const Request& request, Response& response) {
                   if (!Authorize(request, response, TokenKind::Child)) return;
                   if (auto list = categories(response)) Reply::Json(response, *list);
               });
    http_->Get("/api/library/getGroupByLibraryId", [this, library](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto id = Reply::Field(request, response, "_id");
        if (!id) return;
        auto found = library(response);
        if (!found) return;
        const Json groups = found->value("groups", Json::object());
        // An unknown id answers {"groups": []} with no error. The contains check is needed because
        // `groups` is const, and indexing a const object by an absent key is undefined.
        Reply::Json(response, groups.contains(*id) ? groups[*id] : Json{{"groups", Json::array()}});
    });
    http_->Get("/api/dicphonic", [this, phonics = section("phonics")](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        if (auto list = phonics(response)) Reply::Json(response, *list);
    });
    // Every card of that headword, from every group of every category.
    http_->Get("/api/library/word", [this, library](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto word = Reply::Field(request, response, "word");
        if (!word) return;
        auto found = library(response);
        if (!found) return;
        Json cards = Json::array();
        // Held in a named value because items() only refers to its object; calling it on the
        // temporary from value() would leave the loop with a dangling reference.
        const Json libraries = found->value("groups", Json::object());
        for (const auto& [id, groups] : libraries.items()) {
            const Json list = groups.value("groups", Json::array());
            for (const Json& group : list) {
                const Json words = group.value("words", Json::array());
                // The match is exact, case included. A headword with cards in two groups gives
                // both of them, and one with no card gives an empty array.
                for (const Json& card : words)
                    if (card.value("word", "") == *word) cards.push_back(card);
            }
        }
        Reply::Json(response, cards);
    });
    // The child's star rows of a category, in the order they were stored.
    http_->Get("/api/gamedata/dictionary/getWordsByCategoryId", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        auto category = Reply::Field(request, response, "category_id");
        if (!category) return;
        Json rows = Json::array();
        // Records of all categories share one kind, so the category is filtered here. Rows leave
        // out category_id, and two stored records of the same word give two rows.
        for (const Json& record : progress_.Records(*child, "dictionary_star"))
            if (record.value("category_id", "") == *category)
                rows.push_back({{"word_id", record.value("word_id", "")},
                                {"word", record.value("word", "")},
                                {"star", record.value("star", "")}});
        Reply::Json(response, rows);
    });
    http_->Post("/api/gamedata/dictionary/upsertGameDataDictionary",
                [this](const Request& request, Response& response) {
                    auto child = Authorize(request, response, TokenKind::Child);
                    if (!child) return;
                    Json record = Json::object();
                    // All four fields are required. The record is stored only after the loop, so a
                    // request without "star", for instance, returns early and leaves nothing
                    // half-saved.
                    for (const char* name : {"category_id", "word_id", "word", "star"}) {
                        auto value = Reply::FormField(request, response, name);
                        if (!value) return;
                        record[name] = *value;
                    }
                    // The kind must stay the same text that getWordsByCategoryId reads, or the
                    // stars saved here would not be found.
                    progress_.Add(*child, "dictionary_star", record);
                    Reply::Json(response, {{"status", "ok"}});
                });
}

} // namespace standin
