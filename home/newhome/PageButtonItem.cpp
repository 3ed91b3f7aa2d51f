/*
 * Ties the page button's clips and taps to the rest of the page: clip events go to
 * CellGroupAnimateController, taps to the rocket through ClickAnimate. Init must run before a tap
 * can do anything, as it finds the button and chooses the rocket's reaction.
 */
#include "home/newhome/PageButtonItem.h"

#include "home/newhome/CellGroupAnimateController.h"
#include "home/newhome/HomeRocket.h"
#include "foundation/ui/UiSound.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/ui/Button.h"

PageButtonItem::PageButtonItem() {
    RegisterAnimationEvent("PlaySmoke", [this] { CellGroupAnimateController::Instance()->PlaySmoke(transform()); });
    RegisterAnimationEvent("HideAnimateEnd", [] { CellGroupAnimateController::Instance()->HideDone(); });
    RegisterAnimationEvent("ShowAnimateEnd", [] { CellGroupAnimateController::Instance()->ShowDone(); });
}

void PageButtonItem::Init(bool isLaunch) {
    m_HomeRocket = GetComponentInChildren<HomeRocket>(true);
    m_Button = GetComponent<engine::Button>();
    engine::Ref<HomeRocket> rocket = m_HomeRocket;
    const RocketAnimKey onTap = isLaunch ? RocketAnimKey::Launch : RocketAnimKey::Hide;
    if (isLaunch && rocket) rocket->SetAnimate(RocketAnimKey::PreLaunch);
    // The rocket and key are captured by value, so a later change to m_HomeRocket does not affect
    // this action until Init runs again.
    ClickAnimate = [rocket, onTap] {
        if (rocket) rocket->SetAnimate(onTap);
    };
    if (m_Button) m_Button->onClick().AddListener([this] { OnClickPageButton(); });
}

void PageButtonItem::OnClickPageButton() {
    QuorUI::PlayNamedSound("Whoop");
    QuorSafetyAction::SafeInvoke(ClickAnimate);
}
