#pragma once
#include "home/islands/MKTItem.h"
#include "home/islands/SquarePooledLayout.h"

#include "foundation/ui/PooledElement.h"

#include "engine/core/Ref.h"

// An element of the marketing strip: its data is its picture item's.
class ItemElement : public Assets::Scripts::PooledScrollList::PooledElement<MKTInfo> {
public:
    MKTItem* Item();
    MKTInfo Data() const override;
    void Data(const MKTInfo& value) override { Item()->Setup(value); }

private:
    engine::Ref<MKTItem> _item;
};

// The pooled horizontal strip of marketing pictures.
class MKTLayoutControl : public SquarePooledLayout<MKTInfo, ItemElement> {};
