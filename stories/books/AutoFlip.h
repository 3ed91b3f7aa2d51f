#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace ESL {

class Book;

// The turn of the next and previous buttons: the corner taken and let go at
// once, so that the page lands over the book's turn frames.
class AutoFlip : public engine::MonoBehaviour {
public:
    engine::Ref<Book> ControledBook;
    bool isFlipping = false;

    // Nothing while a turn runs or past the last page; on the last page the book finishes.
    void FlipRightPage();
    // Nothing while a turn runs or on the first page.
    void FlipLeftPage();
    void PageFlipped() { isFlipping = false; }

protected:
    void Start() override;
};

// A corner of the book a finger drags through the event system: taking it
// starts the turn, letting go lands the page.
class PageCorner : public engine::MonoBehaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    engine::Ref<Book> book;
    bool right = true;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    bool dragging_ = false;
};

} // namespace ESL
