#pragma once
#include "foundation/ui/PooledVariableLayoutController.h"
#include "home/page/GroupData.h"
#include "home/page/GroupItemElement.h"

#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

// The home page's pooled horizontal list of pages, whose widths differ: only
// the pages in view (and one spare) are live; a spacer in front stands for the
// pages scrolled off the start.
class LayoutController
    : public Assets::Scripts::PooledScrollList::PooledVariableLayoutController<GroupData, GroupItemElement> {
public:
    engine::Vector2 cellSize{600.0f, 450.0f};

    using PooledVariableLayoutController::Initialize;
    // Shows the pages from the start and plays the group's show animation.
    void Initialize(std::vector<GroupData> pages);
    // The page's length along the scroll axis plus the spacing; an unknown
    // page type raises std::out_of_range.
    float GetSize(const GroupData& page) const;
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

protected:
    // The content's anchored position: its y, or minus its x on a horizontal list.
    float ContentPosition() const override;
};
