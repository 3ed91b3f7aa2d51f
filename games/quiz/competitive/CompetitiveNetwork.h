#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/core/Task.h"
#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The competitive quiz's REST client: the competitions the product's server runs, their score
// entries and a new score of the signed-in account. Its addresses are the main client's base
// address and a route; its requests carry the parent token and go through the main client's
// transport, so they are logged and their failures handled as every other call's (CheckError).
// Every failure, a reply that is not its record among them, gives the empty result.
class CompetitiveNetwork : public SingletonC<CompetitiveNetwork> {
public:
    // One competition as the server lists it.
    struct Data {
        std::string _id;
        std::string name;
        std::string description;
        std::string start_date;
        std::string end_date;
        bool is_active = false;
        std::string quiz_id; // the "QUIZ" set played for it
    };
    // One score entry of a competition: the parent account that sent it, and the race's score.
    struct Score {
        std::string user_id;
        std::int32_t score = 0;
    };

    static constexpr const char* kListRoute = "competition/get";
    static constexpr const char* kScoreRoute = "competition/get_score?id=";
    static constexpr const char* kAddRoute = "competition/add_score";

    static std::string API();
    static std::string TOKEN();

    // No list for an empty body or a failure.
    engine::Task<std::optional<std::vector<Data>>> GetAll();
    engine::Task<std::optional<std::vector<Score>>> GetHighScore(std::string competitionId);
    // The signed-in account's first entry, or nothing.
    engine::Task<std::optional<Score>> GetPlayerScore(std::string competitionId);
    // Completes once the request has ended.
    engine::Task<void> SaveScore(std::string competitionId, std::int32_t score);

    // The body (a JSON object) posted to `api`: true on success.
    engine::Task<bool> Post(std::string api, std::string body);

private:
    // The reply of a GET to `api`: no text for a failure, an empty text for an empty body.
    engine::Task<std::optional<std::string>> Get(std::string api);
    template <typename T>
    engine::Task<std::optional<T>> GetRecord(std::string api);
};
ENGINE_JSON(CompetitiveNetwork::Data, _id, name, description, start_date, end_date, is_active, quiz_id)
ENGINE_JSON(CompetitiveNetwork::Score, user_id, score)
