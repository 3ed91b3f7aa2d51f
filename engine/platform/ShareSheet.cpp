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

ShareSheetState& State() { return PerEngineState<ShareSheetState>(); }

} // namespace

void ShareSheet::Share(Content content, Callback callback) {
    State().shares.push_back(std::move(content));
    MainThread::Post([callback = std::move(callback), result = State().result, target = State().target] {
        if (callback) callback(result, target);
    });
}

const char* ShareSheet::ResultName(Result result) {
    switch (result) {
    case Result::Shared: return "Shared";
    case Result::NotShared: return "NotShared";
    case Result::Unknown: break;
    }
    return "Unknown";
}

void ShareSheet::Outcome(Result result, std::string target) {
    State().result = result;
    State().target = std::move(target);
}

const std::vector<ShareSheet::Content>& ShareSheet::Shares() { return State().shares; }

} // namespace engine
