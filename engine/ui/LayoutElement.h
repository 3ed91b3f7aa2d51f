/*
 * Stores size overrides as plain fields that LayoutUtility reads through the ILayoutElement
 * getters. The setters share Set(), which stores a changed value and marks the layout, so a new
 * size shows at the next rebuild and not at once. Enabling and disabling mark it too.
 */
#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Overrides the layout sizes of its object (priority 1 over graphics' own
// sizes); -1 leaves a size to the other elements. ignoreLayout takes the
// object out of its parent's layout group.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void ignoreLayout(bool value) { Set(ignoreLayout_, value); }
    float minWidth() const override { return minWidth_; }
    void minWidth(float value) { Set(minWidth_, value); }
    float minHeight() const override { return minHeight_; }
    void minHeight(float value) { Set(minHeight_, value); }
    float preferredWidth() const override { return preferredWidth_; }
    void preferredWidth(float value) { Set(preferredWidth_, value); }
    float preferredHeight() const override { return preferredHeight_; }
    void preferredHeight(float value) { Set(preferredHeight_, value); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void flexibleWidth(float value) { Set(flexibleWidth_, value); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void flexibleHeight(float value) { Set(flexibleHeight_, value); }
    int32_t layoutPriority() const override { return layoutPriority_; }
    void layoutPriority(int32_t value) { Set(layoutPriority_, value); }

    // Nothing to measure: the getters return the stored fields, which are valid before either pass
    // runs.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

protected:
    // Both switch whether LayoutUtility counts this element, so the layout is stale although no
    // field changed.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    template <typename T>
    void Set(T& field, T value) {
        // Writing the same value again queues no rebuild.
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool ignoreLayout_ = false;
    // LayoutUtility skips negative values, while 0 is a real size: at priority 1 it beats a 40
    // reported at priority 0.
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    int32_t layoutPriority_ = 1;
};

} // namespace engine
