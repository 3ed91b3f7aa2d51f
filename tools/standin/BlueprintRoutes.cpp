// The curve letters' blueprints (games/TRACING_BEZIER/*.json of the content folder) as
// their author sees and rewrites them. The rewrites are kept in the data folder, so the
// content folder stays as shipped, and every curve game served carries them.
#include "tools/standin/ContentFiles.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace standin {

namespace {

constexpr const char* kCurveGames = "TRACING_BEZIER";
constexpr const char* kCategories = "categories.json";

Json ReadEdits(const std::filesystem::path& file) {
    auto text = ReadWholeFile(file);
    Json edits = text ? Json::parse(*text, nullptr, false) : Json::object();
    return edits.is_object() ? edits : Json::object();
}

// Whether the body holds every field of a rewrite with its kind.
bool IsRewrite(const Json& body) {
    return body.value("_id", Json()).is_string() && body.value("lines", Json()).is_array() &&
           body.value("line_color", Json()).is_string() && body.value("line_size", Json()).is_number() &&
           body.value("line_bg_color", Json()).is_string() && body.value("line_bg_size", Json()).is_number();
}

} // namespace

std::string Server::WithBlueprintEdits(std::string contentSet) {
    Json game = Json::parse(contentSet, nullptr, false);
    if (!game.is_object() || !game.value("blueprints", Json()).is_array()) return contentSet;
    Json edits;
    {
        std::lock_guard lock(blueprintsMutex_);
        edits = ReadEdits(blueprintEdits_);
    }
    for (Json& blueprint : game["blueprints"]) {
        if (!blueprint.is_object()) continue;
        auto edit = edits.find(blueprint.value("_id", ""));
        if (edit == edits.end()) continue;
        for (const auto& [key, value] : edit->items()) blueprint[key] = value;
    }
    return game.dump();
}

void Server::BlueprintRoutes() {
    // Only the author's parent token passes; any other valid token is refused with 403.
    auto author = [this](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return false;
        auto account = store_.Account(*owner);
        if (author_.empty() || !account || account->value("username", "") != author_) {
            Reply::Error(response, 403, "only the blueprints' author may use this route");
            return false;
        }
        return true;
    };
    // Every curve letter game with its blueprints, by file name.
    auto games = [this]() {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(content_.Folder() / "games" / kCurveGames, error))
            if (entry.path().extension() == ".json" && entry.path().filename() != kCategories)
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        Json list = Json::array();
        for (const auto& file : files) {
            auto text = ReadWholeFile(file);
            Json game = text ? Json::parse(WithBlueprintEdits(content_.WithOrigin(*text)), nullptr, false) : Json();
            if (game.is_object()) list.push_back(std::move(game));
        }
        return list;
    };
    http_->Get("/api/tracebezier", [author, games](const Request& request, Response& response) {
        if (author(request, response)) Reply::Json(response, games());
    });
    http_->Put("/api/tracebezier/blueprint", [this, author, games](const Request& request, Response& response) {
        if (!author(request, response)) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        if (!IsRewrite(*body)) return Reply::Error(response, 400, "a blueprint needs _id, lines and line settings");
        const std::string id = (*body)["_id"].get<std::string>();
        const Json list = games();
        const bool known = std::any_of(list.begin(), list.end(), [&id](const Json& game) {
            const Json blueprints = game.value("blueprints", Json::array());
            return std::any_of(blueprints.begin(), blueprints.end(),
                               [&id](const Json& blueprint) { return blueprint.value("_id", "") == id; });
        });
        if (!known) return Reply::Error(response, 404, "no blueprint " + id);
        Json edit = *body;
        edit.erase("_id");
        std::lock_guard lock(blueprintsMutex_);
        Json edits = ReadEdits(blueprintEdits_);
        edits[id] = edit;
        std::ofstream(blueprintEdits_, std::ios::trunc) << edits.dump();
        Reply::Json(response, {{"status", 200}, {"message", "saved"}});
    });
}

} // namespace standin
