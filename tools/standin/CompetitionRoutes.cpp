// The competitive quiz's competitions of the content folder (games/COMPETITION/competitions.json:
// the competitions and the score entries of other accounts), and the scores the signed-in
// parents add, kept in the data folder in the order they came.
#include "tools/standin/ContentFiles.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

namespace standin {
namespace {

constexpr const char* kAddedScores = "competition_scores.json";

std::mutex& AddedScoresMutex() {
    static std::mutex mutex;
    return mutex;
}

// The added entries, by competition id; held under the mutex.
Json ReadAdded(const std::filesystem::path& file) {
    auto text = ReadWholeFile(file);
    Json added = text ? Json::parse(*text, nullptr, false) : Json::object();
    return added.is_object() ? added : Json::object();
}

void WriteAdded(const std::filesystem::path& file, const Json& added) {
    const std::filesystem::path written = file.string() + ".new";
    std::ofstream(written, std::ios::binary | std::ios::trunc) << added.dump();
    std::filesystem::rename(written, file);
}

} // namespace

void Server::CompetitionRoutes() {
    auto competitions = [this](Response& response) -> std::optional<Json> {
        auto file = ResolveInside(content_.Folder() / "games", "COMPETITION/competitions.json");
        auto text = file ? ReadWholeFile(*file) : std::nullopt;
        Json parsed = text ? Json::parse(*text, nullptr, false) : Json();
        if (!parsed.is_object()) {
            Reply::Error(response, 500, "the competitions are missing or broken");
            return std::nullopt;
        }
        return parsed;
    };
    const std::filesystem::path added = content_.DataFolder() / kAddedScores;
    http_->Get("/api/competition/get", [this, competitions](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        if (auto found = competitions(response)) Reply::Json(response, found->value("competitions", Json::array()));
    });
    http_->Get("/api/competition/get_score", [this, competitions, added](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Parent)) return;
        auto id = Reply::Field(request, response, "id");
        if (!id) return;
        auto found = competitions(response);
        if (!found) return;
        Json entries = found->value("scores", Json::object()).value(*id, Json::array());
        {
            std::lock_guard lock(AddedScoresMutex());
            for (const Json& entry : ReadAdded(added).value(*id, Json::array())) entries.push_back(entry);
        }
        const std::string user = request.has_param("user_id") ? request.get_param_value("user_id") : "";
        Json listed = Json::array();
        for (const Json& entry : entries)
            if (user.empty() || entry.value("user_id", "") == user) listed.push_back(entry);
        Reply::Json(response, listed);
    });
    // The entry belongs to the account of the parent token, whatever the body names.
    http_->Post("/api/competition/add_score", [this, added](const Request& request, Response& response) {
        auto owner = Authorize(request, response, TokenKind::Parent);
        if (!owner) return;
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const Json id = body->value("competition_id", Json());
        const Json score = body->value("score", Json());
        if (!id.is_string() || !score.is_number_integer())
            return Reply::Error(response, 400, "competition_id and score");
        std::lock_guard lock(AddedScoresMutex());
        Json scores = ReadAdded(added);
        Json& listed = scores[id.get<std::string>()];
        if (!listed.is_array()) listed = Json::array();
        listed.push_back({{"user_id", *owner}, {"score", score}});
        WriteAdded(added, scores);
        Reply::Json(response, {{"message", "Success"}});
    });
}

} // namespace standin
