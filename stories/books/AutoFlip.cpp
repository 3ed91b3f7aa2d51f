/*
 * Turns pages for the buttons and for a dragging finger through the same Book calls: a drag call
 * takes the corner, ReleasePage lets the page land. AutoFlip raises isFlipping for its own turns
 * and relies on the book's OnFlip to lower it, so without the subscription in Start only one
 * button turn would work.
 */
#include "stories/books/AutoFlip.h"
#include "stories/books/Book.h"

namespace ESL {

void AutoFlip::Start() {
    if (ControledBook) ControledBook->OnFlip.Add(this, [this] { PageFlipped(); });
}

void AutoFlip::FlipRightPage() {
    if (!ControledBook || isFlipping || ControledBook->IsTurning()) return;
    if (ControledBook->currentPage >= ControledBook->TotalPageCount()) return;
    // A refused turn must leave isFlipping down, because no OnFlip would follow to lower it.
    if (!ControledBook->DragRightPage()) return;
    isFlipping = true;
    ControledBook->ReleasePage();
}

void AutoFlip::FlipLeftPage() {
    if (!ControledBook || isFlipping || ControledBook->IsTurning()) return;
    if (ControledBook->currentPage < 1) return;
    if (!ControledBook->DragLeftPage()) return;
    isFlipping = true;
    ControledBook->ReleasePage();
}

void PageCorner::OnBeginDrag(engine::PointerEventData&) {
    if (!book) return;
    // Remembers whether the book accepted the drag, so that letting go of a refused one does not
    // release a turn begun elsewhere.
    dragging_ = right ? book->DragRightPage() : book->DragLeftPage();
}

// The page follows the finger only in its look; where it is let go does not matter.
void PageCorner::OnDrag(engine::PointerEventData&) {}

void PageCorner::OnEndDrag(engine::PointerEventData&) {
    if (!dragging_ || !book) return;
    dragging_ = false;
    book->ReleasePage();
}

} // namespace ESL
