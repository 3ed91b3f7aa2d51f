#pragma once
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/curved/CurvedScrollView.h"

#include <cstdint>

// A carousel card whose look follows its place on the curve: its animator's
// "scroll" state is held at the card's position as normalised time.
template <typename TItemData, typename TContext>
class AnimatedCurvedCell : public engine::curved::CurvedCell<TItemData, TContext> {
public:
    engine::Ref<engine::Animator> animator;
    float currentPosition = 0.0f;

    void UpdatePosition(float position) override {
        currentPosition = position;
        if (!animator || !animator->isActiveAndEnabled()) return;
        animator->Play(ScrollHash(), -1, position);
        animator->speed(0.0f);
    }

protected:
    // A card shown again takes back the pose of its place.
    void OnEnable() override { UpdatePosition(currentPosition); }

private:
    static int32_t ScrollHash() {
        static const int32_t hash = engine::Animator::StringToHash("scroll");
        return hash;
    }
};
