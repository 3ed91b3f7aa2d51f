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

// The children's speech-word records, in their own SQLite file beside the accounts: the
// practice runs each child created, and per run the words uploaded into it, each with its
// form fields and the recording, kept as a file under a random name of the store's own.
// Every value is bound, never pasted into a statement. Safe to call from the server's
// worker threads.
class WordRecords {
public:
    // One uploaded word: its form fields in the order they came, and the recording.
    struct Upload {
        std::vector<std::pair<std::string, std::string>> fields;
        std::string file;
    };
    // One page of a child's words, newest first.
    struct Page {
        std::vector<nlohmann::ordered_json> words;
        std::int64_t totalCount = 0;
    };

    WordRecords(const std::filesystem::path& file, std::filesystem::path recordings);

    // A new practice run of the child; its record.
    nlohmann::ordered_json Create(const std::string& owner, const std::string& testId);
    // Whether the child has a run of that id.
    bool Owns(const std::string& owner, const std::string& recordId);
    // Keeps the word in the child's run; the stored record (the recording's name as `file`).
    nlohmann::ordered_json Add(const std::string& owner, const std::string& recordId, const Upload& upload);
    // Averages and counts of the child's words.
    nlohmann::ordered_json Report(const std::string& owner);
    // Page `page` (1 the first) of `size` of the child's words.
    Page Words(const std::string& owner, std::int64_t page, std::int64_t size);
    // The recording kept under that name, when it is one of the store's names.
    std::optional<std::filesystem::path> Recording(const std::string& name) const;
    // Removes the owners' runs, words and recordings (a deleted account and its children).
    void Forget(const std::vector<std::string>& owners);

private:
    std::mutex mutex_;
    Database db_;
    const std::filesystem::path recordings_;
};

} // namespace standin
