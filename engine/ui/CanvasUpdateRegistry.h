#pragma once
#include <memory>

namespace engine {

class Material;

// The UI toolkit's part of the frame: what engines do before drawing, once a
// frame after LateUpdate (and on Canvas::ForceUpdateCanvases). Screen-space
// root canvases follow the screen size and their scale factor, every
// rectangle below a canvas is brought in line with its parent (catching
// re-parenting), layout groups whose children changed are marked, and the
// pending layout is rebuilt. The canvases and layout groups come from
// CanvasRegistry, and the rectangle walk and the children check run only in
// frames after the tree or a placement changed (ChangeStamp).
class CanvasUpdateRegistry {
public:
    static void PerformUpdate();
    // A new engine starts with no pending layout, no registered canvases, the
    // default sorting layers and a fresh default UI material.
    static void Reset();
    static const std::shared_ptr<Material>& DefaultGraphicMaterial();
};

} // namespace engine
