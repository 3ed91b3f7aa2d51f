#include "engine/platform/Clipboard.h"

#include "engine/core/PerEngine.h"

namespace engine {
namespace {

struct ClipboardState {
    std::string text;
};

ClipboardState& State() { return PerEngineState<ClipboardState>(); }

} // namespace

const std::string& Clipboard::systemCopyBuffer() { return State().text; }

void Clipboard::systemCopyBuffer(const std::string& text) { State().text = text; }

} // namespace engine
