/*
 * Switches between a follow camera and a zoomed-out one by swapping their priorities, 20 against
 * 10. Zone crossings found in Update and presses of the button both go through Zoom, except that
 * the press undoing an earlier press calls ZoomIn directly. The flags isClickZoom and isZoomOut
 * together decide what the next call does, and ZoomIn resets them.
 */
#include "playroom/room/ZoomInOut.h"

#include "activities/tracing/hideandseek/HideAndSeekManager.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CheckZone.h"
#include "playroom/room/GameController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Zerezore3V {

namespace {

// The button's colour in a zone and out of it.
constexpr engine::Color kGreyed{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};
// Where the coin display slides to when the room is zoomed out, and how long it takes.
constexpr float kCoinsOutY = 80.0f;
constexpr float kSlideTime = 1.0f;

void ControllerZoomedOut(bool zoomedOut) {
    if (GameController::IsLive()) GameController::Instance()->isZoomOut = zoomedOut;
}

} // namespace

void ZoomInOut::Start() {
    if (zoomButton) zoomButton->onClick().AddListener(this, [this] { OnZoomButton(); });
}

void ZoomInOut::Update() {
    const CharacterBehaviour* selected = GameController::LiveSelected();
    const engine::Vector3 at = selected ? selected->transform()->position() : engine::Vector3{};
    // With no selected character the answer is "outside", so losing the selection inside a zone
    // zooms back in.
    const bool inZone = selected && ::CheckZone::OnAnyZone(at, zoomZone);
    if (zoomButtonImage) {
        zoomButtonImage->color(inZone ? kGreyed : kPlain);
        engine::GameObject* image = zoomButtonImage->gameObject();
        // The image is active exactly when outside a zone, so equality here means it is out of
        // date. The hint panel is therefore stretched or restored only on a change, not every
        // frame.
        if (image->activeSelf() == inZone) {
            image->SetActive(!inZone);
            if (hideAndSeekManager) hideAndSeekManager->StretchHintPanel(inZone);
        }
    }
    if (inZone == isZoomZone) return;
    isZoomZone = inZone;
    Zoom();
}

void ZoomInOut::OnZoomButton() {
    if (isZoomZone) return;
    if (isClickZoom) {
        ShowIcons(true);
        ZoomIn();
        return;
    }
    // This keeps ZoomOut from sending the character to the destination: a press moves only the
    // view.
    isCanMove = true;
    Zoom();
    // Set only after Zoom, which branches on it: set earlier, Zoom would take its first branch
    // with isZoomOut still false and zoom in instead.
    isClickZoom = true;
}

// After a press isZoomOut means that no zone has been entered since. Press, enter, leave: the
// press leaves isClickZoom and isZoomOut true; entering calls ZoomOut again, which only clears
// isZoomOut; leaving then finds it false and zooms in. Without a press, entering zooms out and
// leaving zooms in.
void ZoomInOut::Zoom() {
    if (isClickZoom) {
        ShowIcons(!isZoomOut);
        if (!isZoomOut) ZoomIn();
        else ZoomOut();
        return;
    }
    ShowIcons(isZoomOut);
    if (!isZoomOut) ZoomOut();
    else ZoomIn();
}

void ZoomInOut::ZoomOut() {
    engine::Debug::Log("[ZoomInOut] zoomed out");
    SlideCoins(kCoinsOutY);
    ControllerZoomedOut(true);
    if (selectedVirtualZoomOut && selectedVirtualFollow) {
        engine::Vector3 position = selectedVirtualZoomOut->transform()->position();
        // The wide camera takes over at the follow camera's x, keeping its own height and depth.
        position.x = selectedVirtualFollow->transform()->position().x;
        selectedVirtualZoomOut->transform()->position(position);
    }
    if (selectedVirtualZoomOut) selectedVirtualZoomOut->Priority(CamFocusPriority);
    if (selectedVirtualFollow) selectedVirtualFollow->Priority(CamLostfocusPriority);
    if (isClickZoom) {
        isZoomOut = false;
        return;
    }
    // Any first zoom out uses up isFirst, a press included, so after a press and its undoing the
    // first zone entry already sends the character walking.
    if (isFirst) {
        isFirst = false;
    } else if (!isCanMove) {
        CharacterBehaviour* selected = GameController::LiveSelected();
        if (selected && destinationPosition && walkTo) walkTo(*selected, destinationPosition->transform()->position());
    }
    isZoomOut = true;
}

void ZoomInOut::ZoomIn() {
    engine::Debug::Log("[ZoomInOut] zoomed in");
    // The target lies one panel height below the anchor: a height of 60 gives y = -60.
    SlideCoins(canvasCoin ? -canvasCoin->rect().height : 0.0f);
    ControllerZoomedOut(false);
    if (selectedVirtualZoomOut) selectedVirtualZoomOut->Priority(CamLostfocusPriority);
    if (selectedVirtualFollow) selectedVirtualFollow->Priority(CamFocusPriority);
    isClickZoom = isCanMove = isZoomOut = false;
}

void ZoomInOut::ShowIcons(bool plus) {
    if (plusImage) plusImage->SetActive(plus);
    if (minusImage) minusImage->SetActive(!plus);
}

void ZoomInOut::SlideCoins(float y) {
    if (!canvasCoin) return;
    const engine::Vector2 from = canvasCoin->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(canvasCoin.get(), Quor::Rtype::AnchoredPosition, EasingType::EaseOutQuart, from,
                                        {from.x, y}, kSlideTime, 0.0f, nullptr);
}

} // namespace Zerezore3V
