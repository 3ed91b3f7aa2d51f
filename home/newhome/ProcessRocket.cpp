/*
 * Keeps the rocket's state in currentState and sends it to the HomeRocket found at Awake.
 * UpdateRocket chooses the state afresh from the topic's result, undoing an earlier hide state, so
 * run it before each new hide.
 */
#include "home/newhome/ProcessRocket.h"

#include "learning/HomeDataCenter.h"

void ProcessRocket::Awake() {
    m_HomeRocket = GetComponentInChildren<HomeRocket>(true);
}

void ProcessRocket::UpdateRocket() {
    currentState = HomeDataCenter::Instance()->topicPassStandard() ? RocketAnimKey::PreLaunch : RocketAnimKey::None;
    Apply();
}

void ProcessRocket::HideRocket() {
    if (currentState == RocketAnimKey::None)
        currentState = RocketAnimKey::Hide;
    else if (currentState == RocketAnimKey::PreLaunch)
        currentState = RocketAnimKey::PreLaunchHide;
    Apply();
}

void ProcessRocket::Apply() {
    if (m_HomeRocket) m_HomeRocket->SetAnimate(currentState);
}
