/*
 * Builds the snap game's scene in code and describes it to the app as a module. Build registers
 * the templates, makes the manager on a switched-off object, lays the UI out under one canvas
 * root, fills the manager's fields as the parts are made, and then switches the manager on.
 * Several helpers return what they made so that it can be assigned straight to a manager field.
 * Siblings under the root draw in the order they are created, so the background comes first and
 * the covers come after the reels they block.
 */
#include "games/runner/snap/SnapGameScene.h"

#include "games/runner/shooting_arrow/ShootingSceneParts.h"
#include "games/runner/snap/SnapGameActivity.h"
#include "games/runner/snap/SnapGameManager.h"

#include "learning/ActivitySceneParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/ScrollRectSnapLoop.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <array>
#include <string>

namespace SnapGameScene {
namespace {

using Quor::Core::Component::ScrollRectSnapLoop;
using Quor::Core::Component::ScrollRectStepBehavior;
using ShootingSceneParts::Cover;
using ShootingSceneParts::Picture;
using ShootingSceneParts::Sound;

// Places below are measured from the middle of this area. The skip button, 110 wide at x -570,
// reaches from -625 to -515 and so stays inside the left edge at -640.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// A piece is a third of a 420 x 420 picture; a reel's slot holds one piece.
constexpr engine::Vector2 kPieceSize{420.0f, 140.0f};
// The steps equal a piece's height, so the slots meet without a gap: 210 to 70, 70 to -70 and -70
// to -210, together the 420 of a whole picture. Change them together with kPieceSize.
constexpr std::array<float, 3> kReelY{140.0f, 0.0f, -140.0f}; // top, middle, bottom
constexpr float kReelsX = -120.0f;
// Shares the reels' centre and is 40 larger than their 420 x 420 area, which leaves a border of 20
// on each side.
constexpr QuorUI::RectLayout kFrame = QuorUI::At({kReelsX, 0.0f}, {460.0f, 460.0f});
constexpr QuorUI::RectLayout kPopupPlace = QuorUI::At({480.0f, 200.0f}, {200.0f, 200.0f});
constexpr QuorUI::RectLayout kPopup = QuorUI::At({}, {180.0f, 180.0f});
constexpr QuorUI::RectLayout kExample = QuorUI::At({0.0f, 40.0f}, {420.0f, 420.0f});
constexpr QuorUI::RectLayout kPlayButton = QuorUI::At({0.0f, -270.0f}, {280.0f, 100.0f});
// Tied to kReelsX so that it moves with the reels. It now lands at x 0, inside their span of -330
// to 90.
constexpr QuorUI::RectLayout kHint = QuorUI::At({kReelsX + 120.0f, -40.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kWellDone = QuorUI::At({0.0f, 120.0f}, {900.0f, 100.0f});
// Right of the reels, so that a drag along a reel never starts on them.
constexpr QuorUI::RectLayout kNextButton = QuorUI::At({330.0f, -40.0f}, {300.0f, 110.0f});
// Its left edge is at 330 - 150 = 180, while the reels end at 90, so it keeps clear of them as the
// next-round button does.
constexpr QuorUI::RectLayout kReplayButton = QuorUI::At({330.0f, -190.0f}, {300.0f, 110.0f});
constexpr QuorUI::RectLayout kEffect = QuorUI::At({kReelsX, 0.0f}, {100.0f, 100.0f});
constexpr engine::Vector2 kSkip{110.0f, 110.0f};
constexpr engine::Vector2 kSkipAt{-570.0f, 300.0f};
constexpr float kShowSeconds = 1.0f;
constexpr int kFont = 44;

// Used for images that have to catch input without being seen: the reels' slots and the blocking
// covers.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kButton{0.45f, 0.65f, 0.95f, 1.0f};

constexpr const char* kBackgroundPicture = "Scenes/Games/Snap/Background";
constexpr const char* kFramePicture = "Scenes/Games/Snap/Frame";
constexpr const char* kHintPicture = "UI/Icons/finger";

// The mascots in their order of `character`: Dovo, Pira, Frillo.
constexpr std::array<const char*, 3> kMascots{"Dovo", "Pira", "Frillo"};
// Parallel to kMascots: the same index must mean the same mascot in both, since RegisterTemplates
// pairs names and faces by position and the manager's popups follow this order.
constexpr std::array<const char*, 3> kPopups{kDovoPopup, kPiraPopup, kFrilloPopup};

engine::GameObject* BuildPiece() {
    engine::Image* image = QuorUI::MakeImage("Piece", nullptr, QuorUI::At({}, kPieceSize));
    // Leaves presses to the slot image behind the pieces, which shares its object with the
    // ScrollRect.
    image->raycastTarget(false);
    // A piece keeps its size in the reel's row whatever the size of the picture it shows.
    auto* size = image->gameObject()->AddComponent<engine::LayoutElement>();
    size->preferredWidth(kPieceSize.x);
    size->preferredHeight(kPieceSize.y);
    // The piece is handed over switched off, unlike a popup, which BuildPopup returns active.
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

// A mascot's face that rests, and cheers on the trigger "Show".
std::shared_ptr<const engine::AnimatorController> Cheering(const std::string& name) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    made->parameters.push_back({.name = "Show", .type = engine::AnimatorControllerParameterType::Trigger});
    // The states below refer to these clips by name, so a renamed clip needs the same change
    // there. Idle loops; Show plays once for kShowSeconds.
    made->animationClips = {{"Idle", 1.0f, true, {}}, {"Show", kShowSeconds, false, {}}};
    // Idle leaves on the trigger and Show leaves when its clip ends, so one trigger gives one
    // second of cheering and the face then rests, ready for the next.
    const auto cheer = engine::TransitionWhen("Show", engine::AnimatorConditionMode::If, "Show");
    const auto rest = engine::TransitionAtEnd("Idle");
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    layer.states = {{"Idle", "Idle", 1.0f, {cheer}}, {"Show", "Show", 1.0f, {rest}}};
    made->layers.push_back(std::move(layer));
    return made;
}

// The mascot's name also picks its picture under "Avatar/", so it has to match the resource's name
// exactly.
engine::GameObject* BuildPopup(const std::string& mascot) {
    engine::Image* face = Picture(mascot + "Popup", nullptr, kPopup, std::string("Avatar/") + mascot);
    face->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(Cheering(mascot));
    return face->gameObject();
}

// One reel: a slot of one piece that takes the drags, over a row of pieces that the loop keeps endless.
ScrollRectSnapLoop* BuildReel(const std::string& name, engine::RectTransform* root, float y) {
    engine::Image* view = QuorUI::MakeImage(name, root, QuorUI::At({kReelsX, y}, kPieceSize));
    view->color(kClear);
    // Anchored and pivoted at the slot's left edge, so the row grows to the right from there as
    // pieces are added.
    engine::RectTransform* content = QuorUI::MakeRect(
        "Content", view->transform(),
        QuorUI::RectLayout{
            .anchorMin = {0.0f, 0.5f}, .anchorMax = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = kPieceSize});
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Without this the layout group would stretch pieces over spare width, and they would no
    // longer match the slot they have to come to rest in.
    row->childForceExpandWidth(false);
    row->childForceExpandHeight(false);
    // The content becomes as wide as its pieces: five of them make 5 x 420 = 2100. The height is
    // not fitted and stays at one piece.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content(content);
    scroll->vertical(false);
    // Any other movement type would stop the row or pull it back at its ends, which an endless
    // reel must not do.
    scroll->movementType(engine::ScrollRect::MovementType::Unrestricted);
    auto* loop = view->gameObject()->AddComponent<ScrollRectSnapLoop>();
    loop->dimension = ScrollRectStepBehavior::Orientation::horizontal;
    return loop;
}

// Returns the object it was given, so a part can be switched off and stored in one expression.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                               const std::string& label) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    button->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    button->image()->color(kButton);
    QuorUI::MakeCentredLabel("Label", button->transform(), QuorUI::Fill(), kFont, label);
    return button;
}

// Later covers lie over earlier ones, so keep the order when adding a panel. The example's and the
// popup's buttons are children of their cover and appear and vanish with it.
void BuildPanels(engine::RectTransform* root, SnapGame::GameManager& manager) {
    engine::Image* example = Cover("HeadExImage", root, kDim, true);
    // The frame picture is a placeholder; the manager holds the Image itself and can give it the
    // round's picture.
    manager.exampleSpriteCorrect = Picture("Example", example->transform(), kExample, kFramePicture);
    manager.playBtn = LabelledButton("PlayButton", example->transform(), kPlayButton, "Play");
    manager.headExImage = Hidden(example->gameObject());

    engine::Image* hint = Picture("Tutorial", root, kHint, kHintPicture);
    manager.tutorial = Hidden(hint->gameObject());
    manager.snapBlocker = Hidden(Cover("SnapBlocker", root, kClear, true)->gameObject());
    manager.blockPanel = Hidden(Cover("BlockPanel", root, kClear, true)->gameObject());

    engine::Image* between = Cover("NextRoundPopup", root, kDim, true);
    QuorUI::MakeCentredLabel("Title", between->transform(), kWellDone, kFont, "Well done!");
    manager.nextRoundButton = LabelledButton("NextRoundButton", between->transform(), kNextButton, "Next");
    manager.replaygame = LabelledButton("ReplayButton", between->transform(), kReplayButton, "Again");
    manager.nextRoundPopup = Hidden(between->gameObject());

    manager.alphaEndgame = Hidden(Cover("AlphaEndgame", root, kClear, true)->gameObject());
    // Up from the start: nothing takes a tap until the first round's introduction is over.
    manager.alphaTntroPanel = Cover("AlphaIntroPanel", root, kClear, true)->gameObject();
}

} // namespace

// Called by Build and also handed out through Module, so it may run more than once for the same
// names. That is why it finds or registers instead of plainly registering.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kPiece, &BuildPiece);
    engine::ObjectTemplate::FindOrRegister(kDovoPopup, [] { return BuildPopup(kMascots[0]); });
    engine::ObjectTemplate::FindOrRegister(kPiraPopup, [] { return BuildPopup(kMascots[1]); });
    engine::ObjectTemplate::FindOrRegister(kFrilloPopup, [] { return BuildPopup(kMascots[2]); });
}

void Build(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = engine::GameObject::Create("SnapGameManager");
    // Kept off while the fields are filled, so that the manager does not start with empty
    // references. It is switched on again once the panels exist.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<SnapGame::GameManager>();

    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("SnapCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    Cover("Background", root, engine::Color::white(), false)->sprite(ShootingSceneParts::Sprite(kBackgroundPicture));
    Picture("Frame", root, kFrame, kFramePicture);
    constexpr std::array<const char*, 3> kReelNames{"SnapTop", "SnapMid", "SnapBot"};
    // Index 0 is the top reel, 1 the middle and 2 the bottom. The manager's other per-reel arrays
    // use the same order, so names, heights and snaps must stay aligned.
    for (std::size_t reel = 0; reel < kReelNames.size(); ++reel)
        manager->snaps[reel] = BuildReel(kReelNames[reel], root, kReelY[reel]);
    // Relies on RegisterTemplates having run at the top of this function, as do the popup lookups
    // below.
    manager->elementPrefab = engine::ObjectTemplate::Find(kPiece);
    QuorUI::MakeRect("PopupPlace", root, kPopupPlace)->gameObject()->tag(SnapGame::GameManager::kPopupTag);
    for (std::size_t mascot = 0; mascot < kPopups.size(); ++mascot)
        manager->popups[mascot] = engine::ObjectTemplate::Find(kPopups[mascot]);
    // In the order of kMascots: Dovo, Pira, Frillo.
    manager->characterSfx = {Sound("success"), Sound("select"), Sound("pop")};
    manager->snapCorrectSfx = Sound("success");
    manager->snapedSfx = Sound("select");
    manager->spinSfx = Sound("click");
    for (const char* track : {"Sounds/BGM/bgm_run", "Sounds/BGM/bgm_play"})
        manager->soundDefault.push_back(engine::Resources::Load<engine::AudioClip>(track));
    auto* effect = QuorUI::MakeRect("ParticleFX", root, kEffect)->gameObject()->AddComponent<engine::ParticleSystem>();
    effect->main().playOnAwake = false;
    effect->main().loop = false;
    manager->particleFX = effect;
    BuildPanels(root, *manager);
    // Made after the panels, so it lies above their covers, including the introduction's, which is
    // up from the start.
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    managerObject->SetActive(true);

    auto* activity = ActivitySceneParts::AddActivity<SnapGame::SnapGameActivity>(root->gameObject());
    activity->manager = manager;
}

// Hands out the functions without running them; no object or template is made until the app calls
// one.
GameModule Module() {
    return {.name = "SnapGame",
            .scene = engine::EnumName(SceneName::SnapGame),
            .build = &Build,
            .gameTypes = {SnapGame::GameManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace SnapGameScene
