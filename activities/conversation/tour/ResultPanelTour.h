#pragma once
#include "activities/conversation/tour/PanelBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"

// The quest result panel; its animator plays "isPopup" each time it moves.
class ResultPanelTour : public PanelBehaviour {
public:
    void Popup(bool isShow) override;

    engine::Ref<engine::Animator> _animator;
};
