#pragma once
#include "foundation/ui/PooledLayoutController.h"
#include "home/page/GroupData.h"
#include "home/page/GroupItemElement.h"

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <limits>
#include <vector>

// The home page's pooled horizontal list of pages, whose widths differ: only
// the pages in view (and one spare) are live; a spacer in front stands for the
// pages scrolled off the start.
class LayoutController : public Assets::Scripts::PooledScrollList::PooledLayoutController<GroupData, GroupItemElement> {
public:
    using IndexVisible = engine::Event<int>;

    std::vector<float> ElementSizeList;  // one per page, spacing included
    float minElement = std::numeric_limits<float>::max();
    float maxElement = -std::numeric_limits<float>::max();
    float sumElement = 0.0f;
    engine::Vector2 cellSize{600.0f, 450.0f};
    float spaceElementSize = 0.0f;
    // The first page in view, after each re-layout.
    IndexVisible OnIndexVisible;

    using PooledLayoutController::Initialize;
    // Shows the pages from the start and plays the group's show animation.
    void Initialize(std::vector<GroupData> pages);
    // The page's length along the scroll axis plus the spacing; an unknown
    // page type raises std::out_of_range.
    float GetSize(const GroupData& page) const;
    void UpdateContent() override;
    // The page at the start of the view; 0 past the end.
    int GetIndexVisibleInScrollArea() const;
    // The summed sizes of the first `count` pages.
    float GetCountSizeElement(int count) const;
    void AdjustSpaceElement(float size) override;
    // Jumps so that the page at the index starts the view.
    void Snap(int index);
    // Scrolls to the end of the list in half a second.
    void AnimateSnapLastIndex();
    void TweenNormalized(float value);
    // Plays the group's show with the rocket following it; cells made after it show at once.
    virtual void ProcessGroupAnimation();

    // Plays the scene's cell-group show or hide, with the rocket following it
    // when asked, then calls back; without a group animation in the scene the
    // callback runs at once.
    static void ChangeGroupAnimation(bool isShow, bool fromLeft, std::function<void()> callback, bool withRocket);
    // Ends the group's play-in: cells made from now on show at once.
    static void EndPlayIn();
};
