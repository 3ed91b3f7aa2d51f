#pragma once
#include "home/newhome/HomeRocket.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"

// The rocket that follows the show and hide of the home page's cell groups:
// on the launch pad while the topic has passed its standard.
class ProcessRocket : public Singleton<ProcessRocket> {
public:
    engine::Ref<HomeRocket> m_HomeRocket;
    RocketAnimKey currentState = RocketAnimKey::None;

    void UpdateRocket();
    // None hides, PreLaunch hides from the pad, any other state plays again.
    void HideRocket();

protected:
    void Awake() override;

private:
    void Apply();
};
