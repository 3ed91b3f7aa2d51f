#include "foundation/utility/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace RectTransformExtensions {

engine::RectTransform* Left(engine::RectTransform* rt, float x) {
    rt->offsetMin({x, rt->offsetMin().y});
    return rt;
}

engine::RectTransform* Right(engine::RectTransform* rt, float x) {
    rt->offsetMax({-x, rt->offsetMax().y});
    return rt;
}

engine::RectTransform* Bottom(engine::RectTransform* rt, float y) {
    rt->offsetMin({rt->offsetMin().x, y});
    return rt;
}

engine::RectTransform* Top(engine::RectTransform* rt, float y) {
    rt->offsetMax({rt->offsetMax().x, -y});
    return rt;
}

engine::RectTransform* AllRect(engine::RectTransform* rt, float left, float right, float bot, float top) {
    rt->offsetMin({left, bot});
    rt->offsetMax({-right, top});
    return rt;
}

engine::RectTransform* All(engine::RectTransform* rt, engine::RectTransform* objRec, float left, float right,
                           float top, float down) {
    const engine::Rect frame = objRec->rect();
    rt->offsetMin({frame.width * left, frame.height * down});
    rt->offsetMax({-frame.width * right, -frame.height * top});
    return rt;
}

engine::RectTransform* SetAndStretchToParentSize(engine::RectTransform* mRect, engine::RectTransform* parent) {
    const engine::Vector3 at = parent->position();
    mRect->anchoredPosition({at.x, at.y});
    mRect->anchorMin({0, 0});
    mRect->anchorMax({1, 1});
    mRect->pivot({0.5f, 0.5f});
    mRect->sizeDelta(parent->rect().size());
    mRect->SetParent(parent, true);
    return All(mRect, mRect, 0, 0, 0, 0);
}

} // namespace RectTransformExtensions
