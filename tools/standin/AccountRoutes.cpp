// The account and child routes of the REST API.
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace standin {
namespace {

// Fields of the account record that only the server sets.
constexpr std::array kServerOwned = {
    "id",       "_id",        "token",      "password", "username",   "invitation_code",
    "children", "created_at", "updated_at", "role_id",  "is_validate"};

// The roles a registration may ask for: a guest (0) and a parent (2), the default.
// Every other role (the administrators') is given by the service, never chosen.
constexpr std::array kRegistrationRoles = {0, 2};
// The demo account's children start with jewels to spend in the playroom's shop (a balance of
// the store, not a reward the app was paid) and with some food for the eating game.
constexpr const char* kDemoUsername = "demo";
// Credited through progress_.Change when a child is added, so it applies once per new child of the
// demo account and later profile updates do not repeat it.
constexpr std::int64_t kDemoChildJewels = 100;

// Selects the JSON type check in ProfileFields: Text needs a JSON string, Integer a number without
// a fraction part, so 3.0, "3" and true are all refused for an Integer field.
enum class Kind { Text, Integer };

// The fields of a child profile that the app sends, with their JSON kinds.
constexpr std::array<std::pair<const char*, Kind>, 9> kProfileFields = {{{"firstname", Kind::Text},
                                                                         {"lastname", Kind::Text},
                                                                         {"gender", Kind::Text},
                                                                         {"avatarIndex", Kind::Integer},
                                                                         {"levelSkill", Kind::Integer},
                                                                         {"birthdate", Kind::Integer},
                                                                         {"guideTour", Kind::Integer},
                                                                         {"levelIndex", Kind::Integer},
                                                                         {"currentBgSelect", Kind::Integer}}};

// The profile fields of a body; other keys are dropped. Answers 400 for a field of the wrong kind.
std::optional<Json> ProfileFields(const Json& body, httplib::Response& response) {
    // Starts as an empty object, so a body without a single known field gives {} and not an empty
    // optional; callers that need a field must look for it themselves. For example
    // {"firstname":"Ann","age":5} gives {"firstname":"Ann"}.
    Json fields = Json::object();
    for (const auto& [name, kind] : kProfileFields) {
        auto value = body.find(name);
        if (value == body.end()) continue;
        // A JSON null counts as a present value of the wrong kind, so a field cannot be cleared by
        // sending null. The first bad field ends the check, and the error names it.
        if (kind == Kind::Text ? !value->is_string() : !value->is_number_integer()) {
            Reply::Error(response, 400, std::string(name) + (kind == Kind::Text ? " must be a text" : " must be an integer"));
            return std::nullopt;
        }
        fields[name] = *value;
    }
    return fields;
}

struct Credentials {
    std::string username;
    std::string password;
};

// The form body's "username" and "password" (never the URL's query, which travels in
// logs and histories); answers 400 when either is missing.
std::optional<Credentials> ReadCredentials(const httplib::Request& request, httplib::Response& response) {
    // Read one after the other, so a request that lacks both fields gets a single error, the one
    // about the username.
    auto username = Reply::FormField(request, response, "username");
    if (!username) return std::nullopt;
    auto password = Reply::FormField(request, response, "password");
    if (!password) return std::nullopt;
    return Credentials{std::move(*username), std::move(*password)};
}

// A text field of a JSON body that must name the caller's own record; answers 400 or 403 otherwise.
bool NamesOwner(const Json& body, const char* key, const std::string& owner, httplib::Response& response,
                bool required) {
    // An absent key passes only when the caller marks it optional. A key that is present must be a
    // string in either case: with required false, {} passes, {"id":5} answers 400 and another
    // account's id answers 403.
    auto value = body.find(key);
    if (value == body.end() && !required) return true;
    if (value == body.end() || !value->is_string()) {
        Reply::Error(response, 400, std::string("missing ") + key);
        return false;
    }
    if (*value != owner) {
        Reply::Error(response, 403, "not your account");
        return false;
    }
    return true;
}

} // namespace

// Registers the handlers, which run later and hold this, so the Server must outlive its http_
// routes. Throughout, an empty result from Authorize or a Reply reader means the response is
// already filled in, and the handler just returns.
void Server::AccountRoutes() {
    // A signed-in account is answered with its record and a fresh parent token.
    auto signedIn = [this](Json record, Response& response) {
        // The record must already carry its "_id", since the token is bound to it. Registration
        // and login both end here, so they answer in the same shape.
        record["token"] = store_.IssueToken(TokenKind::Parent, record["_id"]);
        Reply::Json(response, record);
    };

    // signedIn is captured by copy because the local lambda is gone once AccountRoutes returns,
    // while the handler lives on.
    http_->Post("/api/users", [this, signedIn](const Request& request, Response& response) {
        auto credentials = ReadCredentials(request, response);
        if (!credentials) return;
        // Stays 2 when the request has no role_id, so the role check below is needed only for a
        // value that was sent.
        int roleId = 2;
        if (request.has_param("role_id")) {
            const std::string text = request.get_param_value("role_id");
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), roleId);
            // from_chars stops at the first character that is no digit, so the end pointer must be
            // compared too: "2x" parses as 2 but leaves the "x" and answers 400. An empty text or
            // a number too large for int sets ec. "1" parses fully and is then refused with 403.
            if (ec != std::errc() || end != text.data() + text.size())
                return Reply::Error(response, 400, "role_id must be an integer");
            if (std::find(kRegistrationRoles.begin(), kRegistrationRoles.end(), roleId) == kRegistrationRoles.end())
                return Reply::Error(response, 403, "role_id cannot be chosen");
        }
        auto record = store_.Register(credentials->username, credentials->password,
                                      request.get_param_value("email"), roleId);
        // An empty result means the name is taken; returning here keeps a token from being issued
        // for the account that already holds it.
        if (!record) return Reply::Error(response, 409, "username already exists");
        signedIn(std::move(*record), response);
    });

    http_->Post("/api/users/login", [this, signedIn](const Request& request, Response& response) {
        auto credentials = ReadCredentials(request, response);
        if (!credentials) return;
        auto record = store_.Login(credentials->username, credentials->password);
        // One message covers each failed login, so the answer does not tell whether the name or
        // the password was wrong.
        if (!record) return Reply::Error(response, 401, "invalid username/password");
        signedIn(std::move(*record), response);
    });

    http_->Get("/api/users/check", [this](const Request& request, Response& response) {
        auto param = Reply::Field(request, response, "param");
        if (!param) return;
        Reply::Json(response, {{"isExist", store_.Exists(*param)}, {"message", ""}});
    });

    http_->Get("/api/users/data", [this](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto record = store_.Account(*owner);
        // The token was accepted but its account has no record; this answers 401 and not 404, like
        // a failed sign-in.
        if (!record) return Reply::Error(response, 401, "User not found.");
        Reply::Json(response, *record);
    });

    http_->Put("/api/users", [this](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto body = Reply::JsonObject(request, response);
        if (!body || !NamesOwner(*body, "id", *owner, response, false)) return;
        // Stays empty when the body has no password, which tells UpdateAccount to leave it alone
        // and skips the fresh token below. An empty string is refused, not taken as "no change".
        std::optional<std::string> password;
        if (auto value = body->find("password"); value != body->end()) {
            if (!value->is_string() || value->get<std::string>().empty())
                return Reply::Error(response, 400, "password must be a text");
            password = value->get<std::string>();
        }
        if (auto email = body->find("email"); email != body->end() && !email->is_string())
            return Reply::Error(response, 400, "email must be a text");
        // Must come after the id check and the reading of the password, because both keys are in
        // this list and would be gone. What remains, such as "email", goes to UpdateAccount as
        // sent.
        for (const char* key : kServerOwned) body->erase(key);
        Json record = store_.UpdateAccount(*owner, *body, password);
        // The new password ended every token of the account; the caller goes on with a fresh one.
        if (password) record["token"] = store_.IssueToken(TokenKind::Parent, *owner);
        Reply::Json(response, record);
    });

    auto deleteAccount = [this](const std::string& owner, Response& response) {
        // DeleteAccount returns the further ids whose progress must go as well; the account's own
        // id is added so that one ForgetProgress call clears them all.
        std::vector<std::string> owners = store_.DeleteAccount(owner);
        owners.push_back(owner);
        ForgetProgress(owners);
        Reply::Json(response, {{"message", "deleted"}});
    };
    http_->Delete("/api/users/delete", [this, deleteAccount](const Request& request, Response& response) {
        if (auto owner = Authorize(request, response, TokenKind::Parent)) deleteAccount(*owner, response);
    });
    http_->Delete("/api/users", [this, deleteAccount](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto id = Reply::Field(request, response, "id");
        if (!id) return;
        // This form names the account in the request, and the id has to match the token's owner;
        // the "/delete" form above takes the owner from the token alone.
        if (*id != *owner) return Reply::Error(response, 403, "not your account");
        deleteAccount(*owner, response);
    });
}

// Progress and word records are kept apart from store_ under the same ids, so deleting an account
// or child there does not touch them. Each deletion route has to call this too.
void Server::ForgetProgress(const std::vector<std::string>& owners) {
    progress_.Forget(owners);
    wordRecords_.Forget(owners);
}

// Two kinds of token are used here: the parent's for managing profiles, and the child's, handed
// out by gettoken, for the game data and the story lessons.
void Server::ChildRoutes() {
    http_->Get("/api/users/children", [this](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto parent = Reply::Field(request, response, "parent_id");
        if (!parent) return;
        if (*parent != *owner) return Reply::Error(response, 403, "not your account");
        Json list = Json::array();
        // Moves each profile into the answer. A parent without children gets [] and not null,
        // because the list starts as an array.
        for (auto& child : store_.Children(*owner)) list.push_back(std::move(child));
        Reply::Json(response, list);
    });

    http_->Post("/api/users/children", [this](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto body = Reply::JsonObject(request, response);
        if (!body || !NamesOwner(*body, "parent_id", *owner, response, true)) return;
        auto fields = ProfileFields(*body, response);
        if (!fields) return;
        // Checked before AddChild, so a refused request stores nothing. Only creation needs the
        // name; the update route accepts any subset of the fields.
        if (!fields->contains("firstname")) return Reply::Error(response, 400, "missing firstname");
        Json child = store_.AddChild(*owner, std::move(*fields));
        const auto account = store_.Account(*owner);
        if (account && account->value("username", "") == kDemoUsername) {
            // Runs after AddChild because the balance and the items are stored under the new
            // child's "_id".
            progress_.Change(child.value("_id", ""), "jewel", kDemoChildJewels);
            GiveDemoItems(child.value("_id", ""));
        }
        Reply::Json(response, child);
    });

    http_->Put("/api/users/children", [this](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        auto id = body->find("_id");
        if (id == body->end() || !id->is_string()) return Reply::Error(response, 400, "missing _id");
        auto fields = ProfileFields(*body, response);
        if (!fields) return;
        // The string check above lets *id convert to text without throwing. The owner goes along
        // with the id, and an empty result answers 404.
        auto profile = store_.UpdateChild(*owner, *id, *fields);
        if (!profile) return Reply::Error(response, 404, "no such child");
        Reply::Json(response, *profile);
    });

    http_->Delete("/api/users/children", [this](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto id = Reply::Field(request, response, "id");
        if (!id) return;
        // The progress is cleared only once DeleteChild has succeeded for this owner; in the other
        // order, an id that is not the caller's child would lose its progress even though the
        // answer is 404.
        if (!store_.DeleteChild(*owner, *id)) return Reply::Error(response, 404, "no such child");
        ForgetProgress({*id});
        Reply::Json(response, {{"message", "deleted"}});
    });

    http_->Post("/api/users/children/gettoken", [this](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto id = Reply::Field(request, response, "id");
        if (!id) return;
        // The lookup under the caller's account comes before the token is issued, so a parent gets
        // tokens only for a child the store finds there. The profile is sent along, which saves
        // the app a second request.
        auto profile = store_.Child(*owner, *id);
        if (!profile) return Reply::Error(response, 404, "no such child");
        Reply::Json(response, {{"token", store_.IssueToken(TokenKind::Child, *id)}, {"children_data", *profile}});
    });

    // A child without a stored game state gets an empty answer, which the app reads as a fresh one.
    http_->Get("/api/childgamedata", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        // The stored text is already JSON, written by the POST below with dump(), so it is sent as
        // it is without parsing.
        response.set_content(store_.GameData(*child).value_or(""), "application/json");
    });

    http_->Post("/api/childgamedata", [this](const Request& request, Response& response) {
        auto child = Authorize(request, response, TokenKind::Child);
        if (!child) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        // The whole object is kept as text under the child's id; nothing beyond its being a JSON
        // object is checked here. The answer echoes the parsed body.
        store_.SaveGameData(*child, body->dump());
        Reply::Json(response, *body);
    });

    // The story lessons of the content folder.
    http_->Get("/api/storygame", [this](const Request& request, Response& response) {
        // The token only opens the route; its child id is not used, so every child gets the same
        // document.
        if (!Authorize(request, response, TokenKind::Child)) return;
        auto text = content_.Document("storygame");
        if (!text) return Reply::Error(response, 404, "no document storygame");
        response.set_content(*text, "application/json");
    });
}

} // namespace standin
