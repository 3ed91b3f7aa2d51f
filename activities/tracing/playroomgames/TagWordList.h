#pragma once
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The word lists of the playroom's word games: random dictionary words of a
// tag, or in the school edition random words of the school's own list.
namespace TagWordList {

// Told of a failed request, with its report, once the REST client has handled it.
using Failed = std::function<void(const std::string& report)>;

// One request for `amount` words; a reply that is not a word list reads as
// no words. A failed request is handled by the REST client, then `failed`
// runs, and the task never answers.
engine::Task<std::vector<DicPhonicsData>> LoadDicData(const std::string& tag, std::int32_t amount, Failed failed = {});

// Up to `amount` words in reply order, asking a second time when the first
// reply brings fewer.
engine::Task<std::vector<DicPhonicsData>> LoadWords(std::string tag, std::int32_t amount, Failed failed = {});

// The words' picture links, empty ones dropped.
inline std::vector<std::string> PictureLinks(const std::vector<DicPhonicsData>& words) {
    std::vector<std::string> links;
    for (const DicPhonicsData& word : words)
        for (const std::string& link : word.GetURI())
            if (!link.empty()) links.push_back(link);
    return links;
}

} // namespace TagWordList
