// What a child completed and earned: the completed activities of the learning path and
// the story lists, learning points, quest records, game results, the parent's tickets
// and the child's jewels. Each child reads and writes only its own, by its token.
#include "tools/standin/CurriculumLists.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <limits>

namespace standin {
namespace {

// The longest activity id, quest id or currency name taken, in bytes, since size() does not count
// characters.
constexpr std::size_t kMaxId = 128;

// A body's "child_id", when it has one, must be the caller's own; answers 403 otherwise.
bool OwnChild(const std::string& named, const std::string& child, httplib::Response& response) {
    // An empty name means the request named no child, which is allowed because callers store and
    // read under the token's child in either case. After a false the answer is already written, so
    // callers just return.
    if (named.empty() || named == child) return true;
    Reply::Error(response, 403, "not your child");
    return false;
}

// Whether an activity of the learning path's units has the id.
bool HasActivity(const Json& units, const std::string& id) {
    // Only ids at the activity level match; the id of a unit or a lesson does not count. The
    // is_object() test comes first because value() throws on anything but an object.
    for (const Json& unit : ListOf(units))
        for (const Json& lesson : ListOf(unit, "lessons"))
            for (const Json& activity : ListOf(lesson, "activities"))
                if (activity.is_object() && activity.value("_id", std::string()) == id) return true;
    return false;
}

// Starts from an explicit array so that an owner without balances gets [] and not null. The order
// of the input is kept.
Json BalanceList(const std::vector<std::pair<std::string, std::int64_t>>& balances) {
    Json list = Json::array();
    for (const auto& [name, amount] : balances) list.push_back({{"name", name}, {"amount", amount}});
    return list;
}

} // namespace

// Registers the handlers on http_. Each one calls Authorize first with the kind of token it needs,
// and the id that comes back is the owner passed to progress_; an id in the request is at most
// compared with it, never used to pick the rows.
void Server::ProgressRoutes() {
    // The completed lists: GET answers the ids, POST (form "activity_id") adds one.
    for (const char* list : {"learningpath", "storygame", "storyvideo"}) {
        // The handlers run long after this loop has ended, so each captures its own copy of the
        // name. The same name forms the path and is the list key in progress_.
        const std::string name = list;
        const std::string path = "/api/" + name + "/user";
        http_->Get(path, [this, name](const Request& request, Response& response) {
            auto child = Authorize(request, response, TokenKind::Child);
            if (!child) return;
            Reply::Json(response, progress_.Completed(*child, name));
        });
        http_->Post(path, [this, name](const Request& request, Response& response) {
            auto child = Authorize(request, response, TokenKind::Child);
            if (!child) return;
            auto id = Reply::Field(request, response, "activity_id");
            if (!id) return;
            if (id->size() > kMaxId) return Reply::Error(response, 400, "activity_id is too long");
            // Only learning path ids are checked against the published content; story ids are
            // stored as sent.
            if (name == "learningpath") {
                auto text = content_.Document("learningpath");
                // With exceptions off, a document that does not parse becomes a discarded value
                // instead of throwing. A missing document answers 404, just as an unknown id does.
                if (!text || !HasActivity(Json::parse(*text, nullptr, false), *id))
                    return Reply::Error(response, 404, "no activity " + *id);
            }
            // The result is not needed: sending the same id twice leaves one entry, and both
            // requests get the same kind of answer with the whole list.
            progress_.Complete(*child, name, *id);
            Reply::Json(response, {{"activity_id", *id}, {"completed", progress_.Completed(*child, name)}});
        });
    }

    // Learning points: {"child_id", "words", "type"}.
    http_->Post("/api/learningpoint", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        // contains() has to come first, because operator[] on a non-const object would add a null
        // member for a missing key.
        if (!body->contains("words") || !(*body)["words"].is_array())
            return Reply::Error(response, 400, "words must be a list");
        const auto named = body->find("child_id");
        // An absent child_id is fine but one of another type is not; without this test the
        // get<std::string>() below would throw on a number.
        if (named != body->end() && !named->is_string()) return Reply::Error(response, 400, "child_id must be a text");
        if (!OwnChild(named == body->end() ? "" : named->get<std::string>(), *child, response)) return;
        // The child_id stored is the token's, so the record names its child even when the body
        // left it out.
        const Json record = {{"child_id", *child}, {"type", body->value("type", "")}, {"words", (*body)["words"]}};
        progress_.Add(*child, "learningpoint", record);
        Reply::Json(response, record);
    });
    http_->Get("/api/learningpoint", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        // get_param_value gives an empty string for a missing parameter, which OwnChild lets
        // through, so child_id may be left out.
        if (!child || !OwnChild(request.get_param_value("child_id"), *child, response)) return;
        Reply::Json(response, progress_.Records(*child, "learningpoint"));
    });

    // Quest records: form "child_id", "quest_id".
    http_->Post("/api/quest/record", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child || !OwnChild(request.get_param_value("child_id"), *child, response)) return;
        auto quest = Reply::Field(request, response, "quest_id");
        if (!quest) return;
        if (quest->size() > kMaxId) return Reply::Error(response, 400, "quest_id is too long");
        // Child "c1" and quest "q7" give the _id "c1-q7". It is not a unique key in the store:
        // recording the same quest again appends a second record with the same _id.
        const Json record = {{"_id", *child + "-" + *quest}, {"child_id", *child}, {"quest_id", *quest}};
        progress_.Add(*child, "quest", record);
        Reply::Json(response, record);
    });
    http_->Get("/api/quest/record", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        Reply::Json(response, progress_.Records(*child, "quest"));
    });

    // Game results: form "result", "game_type".
    http_->Post("/api/game/result", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        auto type = Reply::Field(request, response, "game_type");
        if (!type) return;
        // Only game_type is required; a missing result is stored as an empty text. Both values are
        // kept as the text that was sent, with no number parsed.
        const Json record = {{"game_type", *type}, {"result", request.get_param_value("result")}};
        progress_.Add(*child, "game_result", record);
        Reply::Json(response, record);
    });
    http_->Get("/api/game/result", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        Reply::Json(response, progress_.Records(*child, "game_result"));
    });

    // The parent's tickets: {"ticket": n}; PUT {"name", "amount"} adds or takes.
    http_->Get("/api/currency", [this](const Request& request, Response& response) {
        auto parent = Authorize(request, response, TokenKind::Parent);
        if (!parent) return;
        // The ticket entry is there from the start so that a parent without any balance still gets
        // a 0. A stored ticket balance overwrites it, and other currencies are added beside it.
        Json currency = {{"ticket", 0}};
        for (const auto& [name, amount] : progress_.Balances(*parent)) currency[name] = amount;
        Reply::Json(response, currency);
    });
    // Both paths share one handler; the captured sign alone decides whether the amount is added or
    // taken.
    for (const auto& [path, sign] : {std::pair{"/api/currency/increase", 1}, std::pair{"/api/currency/decrease", -1}}) {
        http_->Put(path, [this, sign](const Request& request, Response& response) {
            auto parent = Authorize(request, response, TokenKind::Parent);
            if (!parent) return;
            auto body = Reply::JsonObject(request, response);
            if (!body) return;
            const auto name = body->find("name");
            const auto amount = body->find("amount");
            // The JSON parser keeps whole numbers without a minus sign as unsigned, so this
            // refuses -5, 2.5 and "5" alike. A negative amount must not pass, as it would turn an
            // increase into a decrease.
            if (name == body->end() || !name->is_string() || name->get<std::string>().empty() ||
                name->get<std::string>().size() > kMaxId || amount == body->end() || !amount->is_number_unsigned())
                return Reply::Error(response, 400, "name must be a text and amount a whole number");
            // Checked while still unsigned: a value above the signed 64-bit maximum would come out
            // negative from the cast below. The bound also keeps the signed product within what
            // Change accepts.
            if (amount->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return Reply::Error(response, 400, "amount is too large");
            // On the decrease path an amount of 5 becomes a delta of -5; with a balance of 3 that
            // would leave -2, so Change returns nothing and the balance stays at 3.
            const auto changed =
                progress_.Change(*parent, *name, sign * static_cast<std::int64_t>(amount->get<std::uint64_t>()));
            if (!changed) return Reply::Error(response, 400, "the balance cannot go below zero");
            Reply::Json(response, {{"name", *name}, {"amount", *changed}});
        });
    }

    // The child's rewards (jewels): [{"name", "amount"}]; POST {"child_id", "rewards"} adds
    // each amount (a negative one takes), all or none.
    http_->Get("/api/reward/child", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child || !OwnChild(request.get_param_value("child_id"), *child, response)) return;
        Reply::Json(response, BalanceList(progress_.Balances(*child)));
    });
    http_->Post("/api/reward/child", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const auto named = body->find("child_id");
        if (named != body->end() && !named->is_string()) return Reply::Error(response, 400, "child_id must be a text");
        if (!OwnChild(named == body->end() ? "" : named->get<std::string>(), *child, response)) return;
        const auto rewards = body->find("rewards");
        if (rewards == body->end() || !rewards->is_array())
            return Reply::Error(response, 400, "rewards must be a list");
        // The whole list is checked and collected before any balance is touched, so one bad entry
        // refuses the request with nothing to undo.
        std::vector<std::pair<std::string, std::int64_t>> deltas;
        for (const Json& reward : *rewards) {
            // value() throws on anything but an object, so an entry of another type gets null for
            // both fields and fails the type tests below with the same 400 as a missing field.
            const Json name = reward.is_object() ? reward.value("name", Json()) : Json();
            const Json amount = reward.is_object() ? reward.value("amount", Json()) : Json();
            // A whole amount a 32-bit balance can take; a larger unsigned one would wrap when read signed.
            if (!name.is_string() || name.get<std::string>().empty() || name.get<std::string>().size() > kMaxId ||
                !amount.is_number_integer() ||
                (amount.is_number_unsigned() &&
                 amount.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())))
                return Reply::Error(response, 400, "each reward needs a name and a whole amount");
            // Negative amounts arrive here without a lower bound: -3 is an ordinary withdrawal,
            // while -3000000000 fits 64 bits and is refused later by the 32-bit check in Apply.
            deltas.emplace_back(name.get<std::string>(), amount.get<std::int64_t>());
        }
        // Entries apply in list order, and a name may occur more than once. An empty list succeeds
        // and changes nothing.
        if (!progress_.ChangeAll(*child, deltas))
            return Reply::Error(response, 400, "a balance would go below zero or out of range");
        // Answers with all the child's balances, not only the changed ones. They are read under a
        // new lock, so a change from another request in between can already show.
        Reply::Json(response, BalanceList(progress_.Balances(*child)));
    });
}

} // namespace standin
