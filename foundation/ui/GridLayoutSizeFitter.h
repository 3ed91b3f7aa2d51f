#pragma once
#include "foundation/ui/UISizeFitter.h"

#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"

// A grid that also sizes its own rectangle to its cells, as the UISizeFitter
// on its object says. For 30 frames after it starts it lays itself out once
// a frame, so cells added while a scene fills it are counted.
class GridLayoutSizeFitter : public engine::GridLayoutGroup {
public:
    static constexpr int kSettleFrames = 30;

    engine::Ref<UISizeFitter> m_layoutSizeFitter;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::IEnumerator Settle();
    void LayOut();
    UISizeFitter::FitMode Mode(int axis) const;
};
