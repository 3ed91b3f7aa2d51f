#pragma once

namespace engine {

class RectTransform;

// Layout rebuilds. A mark finds the layout root (the topmost ancestor of a
// chain of enabled layout groups above the rectangle, or the rectangle itself
// when it has a controller) and queues it; queued roots are rebuilt, parents
// first, before the frame is drawn (after LateUpdate). Marks made while a
// rebuild runs are rebuilt in the next frame.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs both layout passes on the rectangle and its subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Rebuilds the queued roots.
    static void RebuildPending();
    static bool IsRebuildingLayout();
    static void Reset();
};

} // namespace engine
