#pragma once
#include "tools/standin/Sqlite.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// What the children did, kept per owner in its own SQLite file beside the accounts so
// that a second run continues where the first ended: the completed activities of each
// list ("learningpath", "storygame", "storyvideo"), the learning points sent, the quests
// done, the game results, and balances by currency name (a parent's tickets, a child's
// jewels). Every value is bound, never pasted into a statement. Safe to call from the
// server's worker threads.
class Progress {
public:
    explicit Progress(const std::filesystem::path& file);

    // Adds the activity to the owner's list once; false when it was there already.
    bool Complete(const std::string& owner, const std::string& list, const std::string& activityId);
    // The owner's completed activities of the list, in the order they were completed.
    std::vector<std::string> Completed(const std::string& owner, const std::string& list);

    // Appends one record (a JSON object) to the owner's records of a kind.
    void Add(const std::string& owner, const std::string& kind, const nlohmann::ordered_json& record);
    // The owner's records of the kind, oldest first.
    std::vector<nlohmann::ordered_json> Records(const std::string& owner, const std::string& kind);

    // Changes a balance by `delta`; the new balance, or nothing (unchanged) when it would
    // fall below zero or leave the 32-bit range the app reads.
    std::optional<std::int64_t> Change(const std::string& owner, const std::string& currency, std::int64_t delta);
    // Changes several balances, in order, all or none: false (nothing changed) when any
    // would leave that range.
    bool ChangeAll(const std::string& owner, const std::vector<std::pair<std::string, std::int64_t>>& deltas);
    // The owner's balances by name, in the order the names were first used.
    std::vector<std::pair<std::string, std::int64_t>> Balances(const std::string& owner);

    // Removes everything kept of the owners (a deleted account and its children), all or none.
    void Forget(const std::vector<std::string>& owners);

private:
    // The new balance of one change inside the caller's lock and transaction; nothing when out of range.
    std::optional<std::int64_t> Apply(const std::string& owner, const std::string& currency, std::int64_t delta);

    std::mutex mutex_;
    Database db_;
};

} // namespace standin
