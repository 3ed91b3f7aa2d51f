/*
 * Keeps the text in per-engine state; the getter returns a reference to it, so a later write shows
 * through a reference still held.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/PerEngine.h"

namespace engine {
namespace {

struct ClipboardState {
    std::string text;
};

ClipboardState& SharedClipboard() { return PerEngineState<ClipboardState>(); }

} // namespace

const std::string& Clipboard::systemCopyBuffer() { return SharedClipboard().text; }

void Clipboard::systemCopyBuffer(const std::string& text) { SharedClipboard().text = text; }

} // namespace engine
