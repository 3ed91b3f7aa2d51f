#pragma once
#include "engine/core/ObjectTemplate.h"

namespace QuorUI {

// Registers the persistent overlay's template, "OverlayCanvas": a canvas above
// the scenes' own with the OverlayCanvas, the shared back button (with its
// second button beside it) and the shared pause button with its pause menu
// (resume and exit), every button assigned.
engine::ObjectTemplate RegisterOverlayCanvasTemplate();

} // namespace QuorUI
