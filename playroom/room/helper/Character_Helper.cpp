/*
 * Runs the sliding need panel: it gathers the room's characters once one is selected, steps the
 * selection through them, and fills one gauge per need. Show slides the panel in and binds its
 * gauges to the selected character's need model; Hide unbinds them, slides it out and deactivates
 * it. The isClick flag is raised while a slide runs, and Update ignores outside presses until it
 * drops. Update also waits for canHide, which Start sets after a short delay.
 */
#include "playroom/room/helper/Character_Helper.h"

#include "backend/scenes/SceneName.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/helper/CharacterShortHelper.h"
#include "playroom/room/helper/NeedGauges.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <cstddef>

namespace Zerezore3V {
namespace {

// The slide starts from the panel's present position, so one that begins while the panel is
// partway carries on from there instead of jumping.
void SlidePanel(engine::RectTransform* rect, engine::Vector2 to, std::function<void()> done) {
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseOutQuart,
                                        rect->anchoredPosition(), to, Character_Helper::kSlideSeconds, 0.0f,
                                        std::move(done));
}

bool HudZoomedOut() {
    InterfaceControl* hud = InterfaceControl::Live();
    return hud && hud->IsZoomOut();
}

void ShowStepButton(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

} // namespace

void Character_Helper::Awake() {
    if (leftButton) leftButton->onClick().AddListener(this, [this] { Step(-1); });
    if (rightButton) rightButton->onClick().AddListener(this, [this] { Step(1); });
    if (GameController::IsLive())
        GameController::Instance()->OnSelectedCharacterChanged.Add(
            this, [this](CharacterType type) { SetupCharacterScroll(type); });
    StartCoroutine(SetUp());
}

void Character_Helper::Start() {
    StartCoroutine([](engine::Ref<Character_Helper> self) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(kCanHideAfter);
        if (self) self->canHide = true;
    }(this));
}

// Waits frame by frame until a character is selected, then builds the lists. Until then the
// characters list is empty, and SetupCharacterScroll hides both step buttons.
engine::IEnumerator Character_Helper::SetUp() {
    while (!GameController::LiveSelected()) co_await engine::NextFrame{};
    // The order in which the characters are found here is the order in which the left and right
    // buttons step through them. Quibb is left out, so stepping cannot reach it.
    characters.clear();
    // The room's cast stands under its camera controller; every character of the room counts.
    for (CharacterBehaviour* character : engine::Object::FindObjectsOfType<CharacterBehaviour>())
        if (character->characterType != CharacterType::Quibb) characters.emplace_back(character);
    const std::string scene = engine::EnumName(SceneName::ZereZore3V);
    currentChracterType.clear();
    // The range runs from Pira up to, but not including, Quibb. Each value also serves as the
    // index into characterObjectIcons, so the icon objects must follow the order of the enum.
    for (int i = static_cast<int>(CharacterType::Pira); i < static_cast<int>(CharacterType::Quibb); ++i) {
        const auto type = static_cast<CharacterType>(i);
        // A character belongs to this room when the preference stored under its name holds this
        // scene's name. Icons of the others are switched off, and nothing here switches one back
        // on.
        if (engine::PlayerPrefs::GetString(CharacterName(type)) == scene) {
            currentChracterType.push_back(type);
        } else if (static_cast<std::size_t>(i) < characterObjectIcons.size() && characterObjectIcons[i]) {
            characterObjectIcons[i]->SetActive(false);
        }
    }
    // Selection events that came before the list was filled could not place the character, so the
    // buttons are worked out again now.
    SetupCharacterScroll(GameController::SelectedCharacterType);
}

// Shows a step button only where there is a neighbour on that side. With three characters, index 0
// shows just the right button, index 1 both and index 2 just the left. An empty list gives last =
// -1 and a single character last = 0, and either hides both. A type that is not in the list is
// treated as index 0.
void Character_Helper::SetupCharacterScroll(CharacterType type) {
    const auto found = std::ranges::find_if(characters, [type](const engine::Ref<CharacterBehaviour>& character) {
        return character && CharacterName(character->characterType) == CharacterName(type);
    });
    const int index = found == characters.end() ? 0 : static_cast<int>(found - characters.begin());
    const int last = static_cast<int>(characters.size()) - 1;
    ShowStepButton(leftButton.get(), last > 0 && index != 0);
    ShowStepButton(rightButton.get(), last > 0 && index != last);
}

void Character_Helper::Step(int direction) {
    CharacterBehaviour* selected = GameController::LiveSelected();
    // The selection stays put while the selected character is communicating.
    if (!selected || selected->IsCommunicate()) return;
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->PlaySound("Choose_left_right");
    const auto found = std::ranges::find_if(characters, [selected](const engine::Ref<CharacterBehaviour>& character) {
        return character.get() == selected;
    });
    const int index = found == characters.end() ? 0 : static_cast<int>(found - characters.begin());
    const int next = index + direction;
    // There is no wrap-around: stepping left from index 0 gives -1 and is ignored, as is stepping
    // right from the last one.
    if (next < 0 || next >= static_cast<int>(characters.size()) || !characters[static_cast<std::size_t>(next)]) return;
    GameController* controller = GameController::Instance();
    controller->SelectedCharacter(characters[static_cast<std::size_t>(next)].get());
    if (HudZoomedOut()) controller->SetFollowZoomOutCamera();
    // Show must follow the change of selection, because it binds the gauges to whichever character
    // is selected at that moment.
    Show(1.0f, -1);
}

void Character_Helper::Show(float duration, int guageIndex) {
    // An inactive panel is left alone, so a caller has to activate it before Show. Hide
    // deactivates it at the end of its slide.
    if (!outlinePanel || !outlinePanel->gameObject()->activeSelf()) return;
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->PlaySound("SFX_SlideOut");
    needListener_ = NeedGauges::ListenToSelected(
        this, activeDailyLife,
        [this](const std::vector<CharacterDailyLife::NeedType>& types, const std::vector<float>& progresses) {
            OnNeedProgress(types, progresses);
        });
    // Keeps Update from closing the panel while it is still sliding in; the callback at the end of
    // the slide lowers the flag.
    isClick = true;
    if (statusPanel) statusPanel->SetActive(GameController::SelectedCharacterType != CharacterType::Robot);
    const engine::Vector2 at = outlinePanel->anchoredPosition();
    // The target is half the width plus the margin: a panel 400 wide slides to x = 230, while Hide
    // sends it to x = -200. The height stays as it is.
    SlidePanel(outlinePanel.get(), {0.5f * outlinePanel->rect().width + kMargin, at.y},
               engine::BindTo(this, [this] { isClick = false; }));
    if (guageIndex < 0 || static_cast<std::size_t>(guageIndex) >= progressBars.size()) return;
    const engine::Ref<engine::Image>& bar = progressBars[static_cast<std::size_t>(guageIndex)];
    engine::Transform* parent = bar ? bar->transform()->parent() : nullptr;
    if (auto* frame = parent ? parent->GetComponent<engine::Image>() : nullptr)
        StartCoroutine(AnimateColor(frame, duration));
}

void Character_Helper::Hide() {
    if (!outlinePanel || !outlinePanel->gameObject()->activeSelf()) return;
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->PlaySound("SFX_SlideIn");
    // The listener is taken off before the slide, so the gauges keep their last values while the
    // panel leaves.
    NeedGauges::StopListening(activeDailyLife, needListener_);
    isClick = true;
    const engine::Vector2 at = outlinePanel->anchoredPosition();
    SlidePanel(outlinePanel.get(), {-0.5f * outlinePanel->rect().width, at.y}, engine::BindTo(this, [this] {
                   // Deactivation waits for the end of the slide; done earlier, it would take the
                   // panel off the screen before it had moved.
                   if (outlinePanel) outlinePanel->gameObject()->SetActive(false);
                   isClick = false;
               }));
}

void Character_Helper::ShowHideCharacterIcon(bool isShow) {
    if (!characterInfo) return;
    auto* card = static_cast<engine::RectTransform*>(characterInfo->transform());
    const CharacterBehaviour* selected = GameController::LiveSelected();
    // A selected character with dontDisturb set keeps the card hidden even when the caller asks to
    // show it.
    const bool shown = isShow && !(selected && selected->dontDisturb);
    const engine::Vector2 to{card->anchoredPosition().x, shown ? kCardShownY : kCardHiddenY};
    // The callback runs a slide's length later, when the card may be gone, so it holds a reference
    // it can test before setting the exact final position.
    const engine::Ref<engine::RectTransform> held(card);
    SlidePanel(card, to, [held, to] {
        if (held) held->anchoredPosition(to);
    });
}

void Character_Helper::OnNeedProgress(const std::vector<CharacterDailyLife::NeedType>& types,
                                      const std::vector<float>& progresses) {
    if (types.size() != progresses.size()) return;
    for (std::size_t i = 0; i < progresses.size() && i < progressBars.size(); ++i)
        NeedGauges::Fill(progressBars[i].get(), progresses[i]);
}

// Flashes a gauge frame between its default colour and red, then restores the default. The blend
// swings between 0 and 0.433 with game time: at time 0.6 it is 0.866 - 0.6 = 0.266, which turns a
// white frame into (1, 0.734, 0.734). The frame is tested again after each wait because it can
// disappear in between. A duration of zero still colours one frame.
engine::IEnumerator Character_Helper::AnimateColor(engine::Ref<engine::Image> frame, float duration) {
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        if (!frame) co_return;
        frame->color(
            engine::Color::Lerp(outlineColorDefault, red, engine::Mathf::PingPong(engine::Time::time(), kFlashDepth)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (frame) frame->color(outlineColorDefault);
}

// Reports a held button, not just the moment it goes down. It uses outlinePanel without a test, so
// Update checks the panel first.
bool Character_Helper::PressedOutside() const {
    if (!engine::Input::GetMouseButton(0)) return false;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // Tested with the camera the display's canvas is drawn with: the main camera, or none for an
    // overlay canvas, which maps screen points onto itself.
    const engine::Canvas* canvas = outlinePanel->GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera =
        canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? engine::Camera::main() : nullptr;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(outlinePanel.get(), {pointer.x, pointer.y},
                                                                       camera);
}

void Character_Helper::Update() {
    if (!canHide || isClick || !outlinePanel || !outlinePanel->gameObject()->activeInHierarchy()) return;
    if (!PressedOutside()) return;
    // Hide raises isClick, so a button still held on the next frame does not close the panel a
    // second time. The character card then comes back in its place.
    Hide();
    ShowHideCharacterIcon(true);
}

} // namespace Zerezore3V
