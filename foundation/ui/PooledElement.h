#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Assets::Scripts::PooledScrollList {

// An element of a pooled scroll list. Setting Data is the one way a list
// shows an item in it; subclasses fill their texts and pictures there.
template <typename TData>
class PooledElement : public engine::UIBehaviour {
public:
    // The element's own rectangle, looked up on first use and kept.
    engine::RectTransform* RectTransform() {
        if (!_rectTransform) _rectTransform = rectTransform();
        return _rectTransform.get();
    }

    virtual TData Data() const = 0;
    virtual void Data(const TData& value) = 0;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace Assets::Scripts::PooledScrollList
