#pragma once
#include <cstdint>

namespace engine {

// The interfaces of the layout system, mixed into behaviours.
//
// A rebuild runs in two passes, horizontal then vertical. Each pass first asks
// the layout elements for their sizes bottom-up (children before parents),
// then lets the controllers set sizes and positions top-down (self-controllers
// of an object before its other controllers, parents before children).

// Something with min, preferred and flexible sizes (negative: no opinion).
// Among the elements of one object the highest priority with an opinion wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int32_t layoutPriority() const = 0;
};

// Something that sets rectangles in the layout passes.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};

// A controller of its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// An object whose layout groups skip it when ignoreLayout() is true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace engine
