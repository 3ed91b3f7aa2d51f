/*
 * Runs the room tour as a chain of steps played in the order 1, 2, 3, 5, 6, 7, 4, with current
 * naming the step that takes input. Start hooks the step buttons and opens step 1; taps, drags,
 * drops and the room's own events then drive the handlers, which return unless current matches
 * their step. Where a timed pause follows, current is often set to 0 first so that repeated input
 * is ignored, and a delayed callback hides the old step and opens the next. End stores the
 * finished mark and loads the room.
 */
#include "playroom/room/tour/Zerezore3VTutorial.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/PaperShootCelebrate.h"
#include "learning/WaitExtention.h"
#include "learning/Wallet.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/CharacterInstantiate.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/NavMeshController.h"
#include "playroom/room/RoomPointer.h"
#include "playroom/room/SavedPlayroom.h"
#include "playroom/room/quests/NewUIDailyManager.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Zerezore3V {

namespace {

// The step 3 times are in seconds. The next two are added to this one, so after the bubble is
// pressed the drag hint shows at 1, its finger goes at 3 and the station finger comes at 4.
// kStep3End counts from the taking of the item instead.
constexpr float kStep3Hint = 1.0f;
constexpr float kStep3FingerOff = 2.0f;
constexpr float kStep3Stations = 3.0f;
constexpr float kStep3End = 6.0f;
constexpr float kHalfSecond = 0.5f;
constexpr float kStep5Close = 1.0f;
constexpr float kItemHint = 3.0f;
// The closing finger stands a little right of and below the quest panel's close button.
constexpr engine::Vector2 kCloseFingerShift{20.0f, -20.0f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Parts are optional: an unset reference is skipped, so callers need no check of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The same for a component reference, which switches the whole object the component sits on.
template <typename T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// The button takes no further press.
void Spend(const engine::Ref<engine::Button>& button) {
    // The handlers act after a delay, so a second press in the meantime would start the same
    // delayed work twice.
    if (button) button->interactable(false);
}

GameController* Controller() { return GameController::IsLive() ? GameController::Instance() : nullptr; }

void Log(const std::string& line) { engine::Debug::Log("[Zerezore3VTutorial] " + line); }

} // namespace

void Zerezore3VTutorial::Start() {
    if (isResetSave) engine::PlayerPrefs::SetString(kPreference, "false");
    StartCoroutine(SelectPira());
    // The member pointer is copied into the listener, so the local hook may go out of scope. The
    // shop's close button is hooked in Step5, and the close buttons of steps 7 and 4 where the
    // scene is built.
    const auto hook = [this](const engine::Ref<engine::Button>& button, void (Zerezore3VTutorial::*press)()) {
        if (button) button->onClick().AddListener(this, [this, press] { (this->*press)(); });
    };
    hook(step2ZoomInOutButton, &Zerezore3VTutorial::Step2ZoomInOut);
    hook(step3BubbleQuestButton, &Zerezore3VTutorial::Step3BubbleQuest);
    hook(step4QuestButton, &Zerezore3VTutorial::Step4Quest);
    hook(step5ShopButton, &Zerezore3VTutorial::Step5Shop);
    hook(step6InventoryButton, &Zerezore3VTutorial::Step6Inventory);
    hook(step7RemoveItemButton, &Zerezore3VTutorial::Step7Remove);
    current = 1;
    Log("step 1");
    Show(step1, true);
    // Both hang in areas that fill the canvas, so the anchored position can be copied as it is.
    if (finger && step1Mask) finger->anchoredPosition(step1Mask->anchoredPosition());
    Show(finger, true);
}

// The room's cast is cloned before its first frame; the tour's room is no character's own, so
// Pira joins it when the cast did not bring it.
engine::IEnumerator Zerezore3VTutorial::SelectPira() {
    co_await engine::NextFrame{};
    GameController* controller = Controller();
    if (!controller) co_return;
    CharacterBehaviour* pira = controller->GetCharacterBehaviourByType(CharacterType::Pira);
    if (!pira && controller->characterInstantiate) pira = controller->characterInstantiate->Create(CharacterType::Pira);
    if (pira) controller->SelectedCharacter(pira);
}

// The edges count as inside: on a screen 1280 wide, x of 0 and of 1280 both pass and -1 does not.
bool Zerezore3VTutorial::IsMouseWithinScreen() {
    const engine::Vector2 at = RoomPointer::Read().position;
    return at.x >= 0.0f && at.x <= static_cast<float>(engine::Screen::width()) && at.y >= 0.0f &&
           at.y <= static_cast<float>(engine::Screen::height());
}

void Zerezore3VTutorial::Step1() {
    if (current != 1) return;
    engine::Vector3 ground;
    const Environment3D* room = Environment3D::Live();
    // Until both a ground position and a selected character are found, current stays 1, so a tap
    // that found neither can simply be repeated.
    if (!room || !room->TryGroundPosition(ground)) return;
    CharacterBehaviour* selected = GameController::LiveSelected();
    if (!selected) return;
    current = 0; // the walk takes over; the next step follows by itself
    if (auto* nav = selected->GetComponent<NavMeshController>()) {
        nav->ClearTarget();
        nav->MoveTo(ground, true);
    }
    Show(step1Mask, false);
    Show(step1AlphaMask, false);
    Show(finger, false);
    Show(blockPanel, true);
    if (step1WalkToPosition)
        selected->MoveToTarget(step1WalkToPosition->transform()->position(), {}, CharacterBehaviour::MoveMode::Vector);
    // The next step comes after a fixed time, not on the character's arrival.
    WaitExtention::Wait(this, kStep1Walk, [this] {
        Show(step1, false);
        Step2();
    });
}

void Zerezore3VTutorial::Step2() {
    // TourPanCamera reads this value and makes the tour's camera live while it is 2 and the pan
    // has not been stopped.
    current = 2;
    Log("step 2");
    Show(blockPanel, false);
    Show(step2, true);
}

void Zerezore3VTutorial::Step2BeginDrag() {
    if (current != 2) return;
    // Taken afresh at the start of every drag; otherwise the first move would add the distance
    // between the last release and the new touch, and the camera would jump.
    lastMousePosition = RoomPointer::Read().Screen();
    Show(step2DragAnimation, false);
    if (step2AlphaDrag) step2AlphaDrag->color(kClear);
    // Only the first drag starts the timer. Later drags within that time go on panning but do not
    // extend it.
    if (isBeginDraged) return;
    isBeginDraged = true;
    WaitExtention::Wait(this, kPanStop, [this] {
        // Stops the pan even in the middle of a drag: Step2Drag returns from now on, and
        // TourPanCamera drops its camera to priority 0 at its next update.
        isStopDrag = true;
        Show(step2ZoomInOutButton, true);
        Show(step2AlphaButton, true);
        Show(step2FingerButton, true);
    });
}

void Zerezore3VTutorial::Step2Drag() {
    // A move outside the screen returns before lastMousePosition is updated. If the pointer leaves
    // at x 100 and comes back at 300, the next move counts all 200 pixels, still held within the
    // pan limit.
    if (current != 2 || isStopDrag || !IsMouseWithinScreen() || !step2CamearaVirtual) return;
    const engine::Vector3 pointer = RoomPointer::Read().Screen();
    engine::Transform* camera = step2CamearaVirtual->transform();
    engine::Vector3 at = camera->position() + engine::Vector3{(pointer.x - lastMousePosition.x) * kPanPerPixel,
                                                              (pointer.y - lastMousePosition.y) * kPanPerPixel, 0.0f};
    at.x = std::clamp(at.x, -kPanLimit, kPanLimit);
    at.y = 0.0f;
    camera->position(at);
    lastMousePosition = pointer;
}

void Zerezore3VTutorial::Step2ZoomInOut() {
    if (current != 2 || !step2ZoomInOutButton) return;
    Show(step2FingerButton, false);
    Show(step2TextZoomOut, false);
    engine::Transform* button = step2ZoomInOutButton->transform();
    // Children 1 and 2 are the two icons, of which one shows at a time; with fewer than three
    // children there is no pair to flip.
    if (button->childCount() < 3) return;
    engine::GameObject* second = button->GetChild(1)->gameObject();
    engine::GameObject* third = button->GetChild(2)->gameObject();
    second->SetActive(!second->activeSelf());
    third->SetActive(!third->activeSelf());
    // Read after the flip. The first press hides child 1, so this is false and the view goes out
    // to the whole room; the second press shows it again, so this is true and the view returns to
    // the character.
    const bool zoomingIn = second->activeSelf();
    if (InterfaceControl::IsLive()) InterfaceControl::Instance()->IsZoomOut(!zoomingIn);
    GameController* controller = Controller();
    if (controller) {
        controller->isZoomOut = !zoomingIn;
        controller->SetFollowZoomOutCamera();
        controller->IsDelay(true);
        controller->SwitchCamera(zoomingIn ? VirtualCamType::PanFollow : VirtualCamType::ZoomOut);
    }
    Log(zoomingIn ? "zoom in" : "zoom out");
    // The direction is captured with the press. After zooming out the step stays open and asks for
    // the second press; only zooming back in leads on to step 3.
    WaitExtention::Wait(this, kZoomDelay, [this, zoomingIn] {
        // Looked up again because the controller may have gone during the wait.
        if (GameController* live = Controller()) live->IsDelay(false);
        if (!zoomingIn) {
            Show(step2FingerButton, true);
            Show(step2TextZoomIn, true);
            return;
        }
        Show(step2, false);
        Step3();
    });
}

void Zerezore3VTutorial::Step3() {
    current = 3;
    Log("step 3");
    Show(step3, true);
    Show(step3Alpha, true);
}

void Zerezore3VTutorial::Step3BubbleQuest() {
    if (current != 3) return;
    Spend(step3BubbleQuestButton);
    Show(step3TextTapBubbleQuest, false);
    // Clear but still active, so it keeps taking taps until the first wait below hides it and the
    // room can be reached.
    if (step3Alpha) step3Alpha->color(kClear);
    Show(step3Finger, false);
    Show(step3BubbleQuestButton, false);
    if (CharacterBehaviour* selected = GameController::LiveSelected()) {
        if (step3BubbleQuestStations) selected->MoveToLocation(step3BubbleQuestStations->transform()->position());
        if (GameController* controller = Controller()) controller->SetCameraToCharacter(selected);
    }
    if (deleteCamera) deleteCamera->Priority(kDeleteCameraPriority);
    if (characterNav) characterNav->enabled(false);
    // The flag keeps the handler from being subscribed twice, which would run it twice for one
    // event.
    if (Environment3D* room = Environment3D::Live(); room && !listening) {
        listening = true;
        room->OnEnvironmentEvent.Add(this,
                                     [this](EnvironmentEventType type, bool isDo) { OnEnvironmentEvent(type, isDo); });
    }
    WaitExtention::Wait(this, kStep3Hint, [this] {
        Show(step3Alpha, false);
        Show(step3TextDrag, true);
        Show(step3FingerDrag, true);
    });
    WaitExtention::Wait(this, kStep3Hint + kStep3FingerOff, [this] { Show(step3FingerDrag, false); });
    WaitExtention::Wait(this, kStep3Hint + kStep3Stations, [this] {
        Show(step3FingerDragStations, true);
        Show(step3TextDrag, false);
    });
}

void Zerezore3VTutorial::OnEnvironmentEvent(EnvironmentEventType type, bool isDo) {
    // Other events of the room pass through here as well; only an item being taken up during step
    // 3 counts.
    if (current != 3 || type != EnvironmentEventType::InteractItem || !isDo) return;
    // Cleared before the wait so that a second such event cannot open step 5 twice.
    current = 0;
    Log("the item is taken");
    Show(step3Block, true);
    Show(step3FingerDragStations, false);
    WaitExtention::Wait(this, kStep3End, [this] {
        Show(step3, false);
        Step5();
    });
}

void Zerezore3VTutorial::Step5() {
    current = 5;
    Log("step 5");
    Show(step5, true);
    if (step5ClosePanel) step5ClosePanel->onClick().AddListener(this, [this] { Step5Close(); });
}

void Zerezore3VTutorial::Step5Shop() {
    if (current != 5) return;
    Spend(step5ShopButton);
    WaitExtention::Wait(this, kHalfSecond, [this] {
        Show(step5Finger, false);
        Show(step5Text, false);
        // The panel does not wait for the answer: the count is written whenever the wallet calls
        // back, and the label keeps its earlier text until then.
        if (Wallet* wallet = Wallet::Instance())
            wallet->Jewel(engine::BindTo(this, [this](std::uint32_t jewels) {
                if (step5CoinsValue) step5CoinsValue->text(std::to_string(jewels));
            }));
        Show(step5ShopPanel, true);
    });
}

void Zerezore3VTutorial::Step5Close() {
    // The panel opens half a second after the shop button is pressed, and a close counts only once
    // it is showing.
    if (current != 5 || !step5ShopPanel || !step5ShopPanel->activeSelf()) return;
    current = 0;
    Show(step5ShopPanel, false);
    Show(step5Block, true);
    WaitExtention::Wait(this, kStep5Close, [this] {
        Show(step5Block, false);
        Show(step5, false);
        Step6();
    });
}

void Zerezore3VTutorial::Step6() {
    current = 6;
    Log("step 6");
    Show(step6, true);
    OnItemDrop.Add(this, [this](bool isDrop) { Step6OnItemDrop(isDrop); });
}

void Zerezore3VTutorial::SlideInventory(float y, std::function<void()> then) {
    if (!step6InventoryPanelRect) return;
    // Starts from where the panel stands and keeps its x, so the same call serves both the way up
    // and the way down.
    const engine::Vector2 from = step6InventoryPanelRect->anchoredPosition();
    QuorTweenEctensions::TweenRectTrans(step6InventoryPanelRect.get(), Quor::Rtype::AnchoredPosition,
                                        EasingType::Linear, from, {from.x, y}, kSlide, 0.0f,
                                        engine::BindTo(this, std::move(then)));
}

void Zerezore3VTutorial::HintItem() {
    Show(step6TextItem, true);
    Show(step6FingerItem, true);
    WaitExtention::Wait(this, kItemHint, [this] {
        Show(step6TextItem, false);
        Show(step6FingerItem, false);
    });
}

void Zerezore3VTutorial::Step6Inventory() {
    if (current != 6) return;
    Spend(step6InventoryButton);
    Show(step6Finger, false);
    Show(step6Text, false);
    Show(step6InventoryPanelRect, true);
    SlideInventory(kInventoryShownY, [this] {
        // Shown only when the slide has ended. The inventory item takes a hidden drop area as a
        // miss, so an item let go earlier returns to its cell.
        Show(step6DropPanel, true);
        HintItem();
    });
}

void Zerezore3VTutorial::Step6OnItemDrop(bool isDrop) {
    if (current != 6) return;
    if (!isDrop) {
        // The item goes back into its cell of the panel, in place of the cell's placeholder. The
        // placeholder goes with the first return; its place serves every later one.
        if (step6InventoryContentPanel && step6InventoryContentPanel->childCount() > 0) {
            engine::Transform* first = step6InventoryContentPanel->GetChild(0);
            // Noted before the placeholder is destroyed. It is a world position, so it serves
            // later returns as long as the panel stands at its shown height, which it does until
            // the item is placed.
            itemHome = first->position();
            if (first != step6ItemInInventory.get()) engine::Object::Destroy(first->gameObject());
        }
        // With no placeholder ever found there is no home, and the item stays where it was let go.
        if (itemHome && step6ItemInInventory) step6ItemInInventory->position(*itemHome);
        HintItem();
        return;
    }
    current = 0;
    Log("the item is placed");
    // The cell's item goes at once, while the one standing in the room appears only after the
    // panel has slid away.
    Show(step6ItemInInventory, false);
    SlideInventory(kInventoryHiddenY, [this] {
        Show(step6DropPanel, false);
        Show(step6InventoryPanelRect, false);
        Show(step6Item, true);
        Show(step6, false);
        Step7();
    });
}

void Zerezore3VTutorial::Step7() {
    current = 7;
    Log("step 7");
    Show(step7, true);
    if (GameController* controller = Controller()) controller->enabled(false);
}

void Zerezore3VTutorial::Step7Remove() {
    if (current != 7) return;
    Spend(step7RemoveItemButton);
    Show(step7Text, false);
    Show(step7Finger, false);
    Show(step7CloseItem, true);
    Show(step7FingerCloseItem, true);
}

void Zerezore3VTutorial::Step7RemoveItem() {
    // The close button is revealed by Step7Remove, so the item cannot be removed before the remove
    // button has been pressed.
    if (current != 7 || !step7CloseItem || !step7CloseItem->activeSelf()) return;
    Show(step6Item, false);
    Show(step7, false);
    Step4();
}

void Zerezore3VTutorial::Step4() {
    current = 4;
    Log("step 4");
    Show(step4, true);
}

void Zerezore3VTutorial::Step4Quest() {
    if (current != 4) return;
    Spend(step4QuestButton);
    Show(step4Finger, false);
    Show(step4Text, false);
    if (dailyQuests) dailyQuests->ShowTutorial();
    WaitExtention::Wait(this, kHalfSecond, [this] {
        if (step4FingerClose && step4QuestCloseRect) {
            // The two lie under different parents, so the world position is matched first and the
            // shift is then added in the finger's own canvas units: an anchored (500, 260) becomes
            // (520, 240).
            step4FingerClose->position(step4QuestCloseRect->position());
            step4FingerClose->anchoredPosition(step4FingerClose->anchoredPosition() + kCloseFingerShift);
        }
        Show(step4TextQuestPanel, true);
        Show(step4FingerClose, true);
    });
}

void Zerezore3VTutorial::Step4End() {
    // The close button is the room's own and reports every press; the hint being up shows that the
    // tour has reached the closing part of this step.
    if (current != 4 || !step4TextQuestPanel || !step4TextQuestPanel->activeSelf()) return;
    current = 0;
    Show(step4TextQuestPanel, false);
    Show(step4FingerClose, false);
    WaitExtention::Wait(this, kHalfSecond, [this] {
        Log("celebrates");
        if (paperShoot) {
            if (SoundManager* sound = SoundManager::Instance(); sound && paperShoot->clip)
                sound->PlaySound(paperShoot->clip);
            paperShoot->gameObject()->SetActive(true);
            // The tour ends when the confetti reports back; without confetti it ends directly
            // below.
            paperShoot->Show(engine::BindTo(this, [this] { End(); }));
            return;
        }
        End();
    });
}

void Zerezore3VTutorial::End() {
    // Matches none of the steps, so input that still arrives is ignored while the room loads.
    current = 8;
    // Written before the load is requested, so the tour counts as done whether or not a loading
    // manager is there. Start sets it back to false when isResetSave is on.
    engine::PlayerPrefs::SetString(kPreference, "true");
    // The room the selected character was left in; the playroom when the saved cast has none
    // for it, so the tour never stays up once done.
    const SceneName scene = SavedPlayroom::Scene(GameControllerSeam::SelectedCharacterType);
    Log("done, opens " + engine::EnumName(scene));
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadSceneSkipTransition(scene);
}

} // namespace Zerezore3V
