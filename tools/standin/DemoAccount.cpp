#include "tools/standin/DemoAccount.h"

#include "engine/json/JsonUtility.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsername = "demo";

// The JSON answer of a request that must answer 200; otherwise nothing, with the reason in `error`.
std::optional<Json> Answer(const httplib::Result& result, const std::string& step, std::string& error) {
    // This check comes first because a result without a response must not be dereferenced for its
    // status or body.
    if (!result) {
        error = step + ": no answer (" + httplib::to_string(result.error()) + ")";
        return std::nullopt;
    }
    if (result->status != 200) {
        error = step + ": status " + std::to_string(result->status) + " " + result->body;
        return std::nullopt;
    }
    auto body = engine::JsonUtility::Parse(result->body);
    if (!body) {
        error = step + ": the answer is not JSON (" + body.error() + ")";
        return std::nullopt;
    }
    return std::move(*body);
}

} // namespace

std::optional<Json> SignInDemoAccount(int port, const std::string& password, std::string& error) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10);
    const httplib::Params credentials = {{"username", kUsername}, {"password", password}};

    auto registered = client.Post("/api/users", credentials);
    std::optional<Json> account;
    // 409 means that the name is taken, so the same credentials are tried as a login. Any other
    // outcome, a missing answer included, is judged as the registration's own.
    if (registered && registered->status == 409) account = Answer(client.Post("/api/users/login", credentials),
                                                                  "login", error);
    else account = Answer(registered, "register", error);
    if (!account) return std::nullopt;
    const std::string parentId = account->value("_id", "");
    const httplib::Headers parent = {{"Authorization", account->value("token", "")}};

    auto children = Answer(client.Get("/api/users/children", {{"parent_id", parentId}}, parent), "children", error);
    if (!children) return std::nullopt;
    std::optional<Json> child;
    // An empty list, or an answer that is not an array, leads to a new child.
    if (children->is_array() && !children->empty()) {
        child = (*children)[0];
    } else {
        const Json profile = {{"parent_id", parentId}, {"firstname", "Demo"}, {"lastname", "Child"},
                              {"gender", "female"},    {"avatarIndex", 0},    {"levelSkill", 0}};
        child = Answer(client.Post("/api/users/children", parent, profile.dump(), "application/json"), "add child",
                       error);
        if (!child) return std::nullopt;
    }

    // The parent's token authorises this request; the token it returns belongs to the child and is
    // the one the game state is asked with.
    auto token = Answer(client.Post("/api/users/children/gettoken", parent,
                                    httplib::Params{{"id", child->value("_id", "")}}),
                        "child token", error);
    if (!token) return std::nullopt;
    // The child's kept game state, as the app fetches it once the child is chosen; none yet is null.
    auto state = client.Get("/api/childgamedata", httplib::Headers{{"Authorization", token->value("token", "")}});
    // Checked by hand rather than through Answer, because an empty body is valid here and becomes
    // null.
    if (!state || state->status != 200) {
        error = "game state: " + (state ? "status " + std::to_string(state->status) : std::string("no answer"));
        return std::nullopt;
    }
    // With exceptions off, a malformed body gives a discarded value, which the next check catches.
    Json gamedata = state->body.empty() ? Json() : Json::parse(state->body, nullptr, false);
    if (gamedata.is_discarded()) {
        error = "game state: the answer is not JSON";
        return std::nullopt;
    }
    return Json{{"account", std::move(*account)}, {"child", std::move(*token)}, {"gamedata", std::move(gamedata)}};
}

std::optional<Json> SignInSchoolUser(int port, const std::string& role, const std::string& passwordsFile,
                                     std::string& error) {
    std::stringstream text;
    text << std::ifstream(passwordsFile).rdbuf();
    const Json passwords = Json::parse(text.str(), nullptr, false);
    // A file that cannot be opened leaves the text empty, which does not parse, so a missing file,
    // broken JSON and a non-object all end here.
    if (!passwords.is_object()) {
        error = "cannot read the school passwords of " + passwordsFile;
        return std::nullopt;
    }
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10);
    // Ordered JSON keeps the file's order, so the first match is the earliest entry with that
    // role. Each user must be logged in to learn the role, and one failed login ends the search.
    for (const auto& [email, password] : passwords.items()) {
        if (!password.is_string()) continue;
        auto user = Answer(client.Post("/wexa/user/login", httplib::Params{{"email", email}, {"password", password}}),
                           "school login of " + email, error);
        if (!user) return std::nullopt;
        if (user->value("role", "") == role) return user;
    }
    error = "no school user has the role " + role;
    return std::nullopt;
}

} // namespace standin
