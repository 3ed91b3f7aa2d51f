/*
 * Routes an element's data through the MKTItem on its own object, which Item() looks up once and
 * keeps.
 */
#include "home/islands/MKTLayoutControl.h"

#include "engine/core/GameObject.h"

MKTItem* ItemElement::Item() {
    if (!_item) _item = GetComponent<MKTItem>();
    return _item.get();
}

MKTInfo ItemElement::Data() const {
    MKTItem* item = _item ? _item.get() : GetComponent<MKTItem>();
    return item ? item->Data : MKTInfo{};
}
