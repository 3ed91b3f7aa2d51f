/*
 * Records each share and answers it with a scripted outcome through a posted main-thread call.
 * Outcome sets what later shares report, and Shares lets a test read back what was offered; all of
 * them work on one state object per engine.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/core/MainThread.h"
#include "engine/core/PerEngine.h"

namespace engine {
namespace {

struct ShareSheetState {
    ShareSheet::Result result = ShareSheet::Result::NotShared;
    std::string target;
    std::vector<ShareSheet::Content> shares;
};

ShareSheetState& SharedShareSheet() { return PerEngineState<ShareSheetState>(); }

} // namespace

void ShareSheet::Share(Content content, Callback callback) {
    SharedShareSheet().shares.push_back(std::move(content));
    // Result and target are copied now, so an Outcome call made before the callback runs affects
    // only later shares.
    MainThread::Post(
        [callback = std::move(callback), result = SharedShareSheet().result, target = SharedShareSheet().target] {
            if (callback) callback(result, target);
        });
}

const char* ShareSheet::ResultName(Result result) {
    switch (result) {
    case Result::Shared: return "Shared";
    case Result::NotShared: return "NotShared";
    case Result::Unknown: break;
    }
    // Also reached by a value outside the enumeration.
    return "Unknown";
}

void ShareSheet::Outcome(Result result, std::string target) {
    SharedShareSheet().result = result;
    SharedShareSheet().target = std::move(target);
}

const std::vector<ShareSheet::Content>& ShareSheet::Shares() { return SharedShareSheet().shares; }

} // namespace engine
