/*
 * Wraps the callback-style dictionary requests in awaitable tasks and gathers a word list from
 * them. LoadWords awaits LoadDicData, which picks the server anew for each request, and appends
 * the replies until the list is full or the requests are used up.
 */
#include "activities/tracing/playroomgames/TagWordList.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "school/WexaNetworkManager.h"

#include "engine/json/JsonUtility.h"

#include <algorithm>

namespace TagWordList {
namespace {

constexpr int kRequests = 2;

} // namespace

engine::Task<std::vector<DicPhonicsData>> LoadDicData(const std::string& tag, std::int32_t amount, Failed failed) {
    // The answer handler holds a copy of the completion source, so it can still finish the
    // returned task after this function has ended.
    engine::TaskCompletionSource<std::vector<DicPhonicsData>> source;
    auto answered = [source](std::string text) mutable {
        auto words = engine::JsonUtility::FromJson<std::vector<DicPhonicsData>>(text);
        source.SetResult(words ? std::move(*words) : std::vector<DicPhonicsData>{});
    };
    auto refused = [failed = std::move(failed)](std::string report) { QuorSafetyAction::SafeInvoke(failed, report); };
    // The school request takes no tag, so there the tag has no effect on the words.
    if (LocalDataPlayer::ActiveWexa()) WexaNetworkManager::Instance()->GetDicSpkTag(amount, answered, refused);
    else VorlexNetworkManager::Instance()->GetDicSpkTag(tag, amount, answered, refused);
    return source.task();
}

// The tag is taken by value because the coroutine needs it again for the second request, after it
// has been suspended.
engine::Task<std::vector<DicPhonicsData>> LoadWords(std::string tag, std::int32_t amount, Failed failed) {
    std::vector<DicPhonicsData> words;
    // A negative amount counts as zero, and then no request is sent.
    const auto wanted = static_cast<std::size_t>(std::max(amount, 0));
    for (int request = 0; request < kRequests && words.size() < wanted; ++request) {
        // Each request asks for the full amount: with 10 wanted and 6 in the first reply, the
        // second asks for 10 again and at most 4 of them are kept.
        std::vector<DicPhonicsData> reply = co_await LoadDicData(tag, amount, failed);
        for (DicPhonicsData& word : reply) {
            if (words.size() == wanted) break;
            words.push_back(std::move(word));
        }
    }
    co_return words;
}

} // namespace TagWordList
