/*
 * Turns the quiz's competition calls into web requests and their replies into records. A read goes
 * from its public method through GetRecord and Get to Send, and a write from SaveScore through
 * Post to Send. WithHeaders prepares both kinds, and Send turns a failed response into an empty
 * optional, which the callers pass up instead of throwing.
 */
#include "games/quiz/competitive/CompetitiveNetwork.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"

namespace {

using Request = VorlexNetworkManager::Request;

Request WithHeaders(Request request) {
    request->SetRequestHeader("Authorization", CompetitiveNetwork::TOKEN());
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

// Sends the request through the main client's transport (logged as every call): the reply's body,
// or nothing after CheckError for a failure.
engine::Task<std::optional<std::string>> Send(Request request) {
    const VorlexNetworkManager::Response response = co_await VorlexNetworkManager::SendAndLog(std::move(request));
    if (response.success) co_return response.body;
    VorlexNetworkManager::CheckError(response.errorText);
    co_return std::nullopt;
}

} // namespace

std::string CompetitiveNetwork::API() {
    // Without a manager the address is empty and the callers would build a bare route, so the
    // network manager has to exist before a request is made.
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    return network ? network->Address() : std::string();
}

std::string CompetitiveNetwork::TOKEN() { return VorlexNetworkManager::PARENTTOKEN(); }

// Each awaited call is made into a named task first: no temporary lives across a suspension.
engine::Task<std::optional<std::string>> CompetitiveNetwork::Get(std::string api) {
    Request request = WithHeaders(engine::WebRequest::Get(std::move(api)));
    engine::Task<std::optional<std::string>> sent = Send(std::move(request));
    std::optional<std::string> text = co_await sent;
    co_return text;
}

template <typename T>
engine::Task<std::optional<T>> CompetitiveNetwork::GetRecord(std::string api) {
    // Get receives a copy, because api is needed again after the suspension for the error text.
    engine::Task<std::optional<std::string>> got = Get(api);
    const std::optional<std::string> text = co_await got;
    // An empty body ends here without CheckError: it counts as no record, not as a failed call.
    if (!text || text->empty()) co_return std::nullopt;
    auto record = engine::JsonUtility::FromJson<T>(*text);
    if (record) co_return std::move(*record);
    // A reply that is not the record fails as a failed request does, so its caller goes on.
    VorlexNetworkManager::CheckError("Invalid reply of " + api + ": " + record.error());
    co_return std::nullopt;
}

engine::Task<std::optional<std::vector<CompetitiveNetwork::Data>>> CompetitiveNetwork::GetAll() {
    auto got = GetRecord<std::vector<Data>>(API() + kListRoute);
    auto list = co_await got;
    co_return list;
}

engine::Task<std::optional<std::vector<CompetitiveNetwork::Score>>>
CompetitiveNetwork::GetHighScore(std::string competitionId) {
    auto got = GetRecord<std::vector<Score>>(API() + kScoreRoute + engine::WebRequest::EscapeURL(competitionId));
    auto scores = co_await got;
    co_return scores;
}

engine::Task<std::optional<CompetitiveNetwork::Score>> CompetitiveNetwork::GetPlayerScore(std::string competitionId) {
    // kScoreRoute already ends in "?id=", so the account follows as a second parameter:
    // competition 7 and account 3 give "competition/get_score?id=7&user_id=3". Both values are
    // escaped, so a "&" inside an id cannot start another parameter.
    const std::string api = API() + kScoreRoute + engine::WebRequest::EscapeURL(competitionId) +
                            "&user_id=" + engine::WebRequest::EscapeURL(LocalDataPlayer::ParentID());
    auto got = GetRecord<std::vector<Score>>(api);
    const auto scores = co_await got;
    // The list is checked for being empty before front(), which is undefined on an empty vector.
    if (!scores || scores->empty()) co_return std::nullopt;
    co_return scores->front();
}

engine::Task<bool> CompetitiveNetwork::Post(std::string api, std::string body) {
    Request request = WithHeaders(engine::WebRequest::Post(std::move(api), body, "application/json"));
    engine::Task<std::optional<std::string>> sent = Send(std::move(request));
    const std::optional<std::string> reply = co_await sent;
    co_return reply.has_value();
}

engine::Task<void> CompetitiveNetwork::SaveScore(std::string competitionId, std::int32_t score) {
    engine::JsonValue body = engine::JsonValue::object();
    body["competition_id"] = competitionId;
    body["score"] = score;
    engine::Task<bool> posted = Post(API() + kAddRoute, engine::JsonUtility::Dump(body));
    // The result is dropped: a caller resumes after success and failure alike and cannot tell them
    // apart.
    co_await posted;
}
