/*
 * Playing only appends an entry to a per-engine list, which the static queries read for the
 * players of that engine together.
 */
#include "engine/platform/FeedbackPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct FeedbackState {
    std::vector<FeedbackPlayer::Played> requests;
};

FeedbackState& Feedbacks() { return PerEngineState<FeedbackState>(); }

} // namespace

void FeedbackPlayer::PlayFeedbacks() {
    if (!isActiveAndEnabled()) return;
    // The entry holds copies, so later changes to the player's sequence or effects leave it as it
    // was.
    Feedbacks().requests.push_back({gameObject()->name(), sequence, effects, Time::time()});
}

const std::vector<FeedbackPlayer::Played>& FeedbackPlayer::Requests() { return Feedbacks().requests; }

std::size_t FeedbackPlayer::PlayedCount(const std::string& sequence) {
    const auto& requests = Feedbacks().requests;
    // Names must match exactly, whatever the object: two players that each play "hit" once count
    // as 2.
    return static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(),
                                                  [&](const Played& played) { return played.sequence == sequence; }));
}

} // namespace engine
