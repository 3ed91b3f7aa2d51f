#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class LayoutGroup;

// The enabled canvases and layout groups of the loaded scenes. Each joins
// when it is enabled and leaves when it is disabled, so that the UI's part of
// the frame and the drawing order never search the scene. The drawing order
// of the sorting canvases is kept until the hierarchy or a sorting setting
// changes (ChangeStamp).
class CanvasRegistry {
public:
    static void Add(Canvas* canvas);
    static void Remove(Canvas* canvas);
    static void Add(LayoutGroup* group);
    static void Remove(LayoutGroup* group);

    // In the order they were enabled; a destroyed one stays listed until its
    // OnDisable at the end of the frame.
    static const std::vector<Canvas*>& Canvases();
    static const std::vector<LayoutGroup*>& LayoutGroups();
    // Enabled sorting canvases on active objects, first drawn first.
    static const std::vector<Canvas*>& SortingCanvasesInDrawOrder();
    // The stamp that the cached drawing orders (of canvases and of the
    // graphics inside them) were computed for.
    static std::uint64_t DrawOrderStamp();

    // Forgets everything (a new engine).
    static void Reset();
};

} // namespace engine
