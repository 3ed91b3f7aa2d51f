/*
 * Builds the shooting gallery's scene in code: the templates that are copied during play, then the
 * canvas with its layers, and finally the activity that is given the manager. Children of the
 * canvas root are added from back to front, so the order of the calls in Build decides what covers
 * what and what gets a tap first. The manager is created first but kept inactive, and the helpers
 * fill in its references and the bow's as they create the objects. Templates have to be registered
 * before the parts that look them up by name. Once everything is wired the manager is switched on,
 * and the module description at the end offers the build to the rest of the program.
 */
#include "games/runner/shooting_arrow/ShootingArrowScene.h"

#include "games/runner/shooting_arrow/ShootingArrowActivity.h"
#include "games/runner/shooting_arrow/ShootingArrowController.h"
#include "games/runner/shooting_arrow/ShootingArrowManager.h"
#include "games/runner/shooting_arrow/ShootingCharacterController.h"
#include "games/runner/shooting_arrow/ShootingSceneParts.h"
#include "games/runner/shooting_arrow/ShootingScoreBoard.h"
#include "games/runner/shooting_arrow/ShootingTargetController.h"

#include "learning/ActivitySceneParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace ShootingArrowScene {
namespace {

using ShootingArrow::ShootingCharacterController;

// The canvas measure that the sizes and positions below are written for. Positions count from the
// parent's centre, so on the root y runs from -360 to 360: the bow at -290, 130 high, ends at
// -355, just inside the lower edge.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kTargetSize{120.0f, 120.0f};
constexpr engine::Vector2 kArrowSize{24.0f, 90.0f};
constexpr engine::Vector2 kEffectSize{90.0f, 90.0f};
constexpr engine::Vector2 kCounterPicture{64.0f, 64.0f};
constexpr float kArrowSpeed = 1400.0f;
// Used both as the bow's delay and as the length of its "Shoot" states, so a change here keeps the
// animation and the shot in step.
constexpr float kShootDelay = 0.3f;
constexpr float kReload = ShootingArrow::ShootingCharacterController::kReloadAfter;
constexpr int kCounterFont = 36;
constexpr int kPlayFont = 44;
// Covers y from -80 to 300 over the full width, which leaves a gap above the bow, whose top is at
// -225.
constexpr QuorUI::RectLayout kTargetArea = QuorUI::At({0.0f, 110.0f}, {1280.0f, 380.0f});
constexpr QuorUI::RectLayout kBow = QuorUI::At({0.0f, -290.0f}, {130.0f, 130.0f});
// Measured from the bow's body, not from the screen: 40 above a bow at -290 puts the arrow's start
// at y -250.
constexpr QuorUI::RectLayout kArrowStart = QuorUI::At({0.0f, 40.0f}, {10.0f, 10.0f});
constexpr QuorUI::RectLayout kLoaded = QuorUI::At({0.0f, 10.0f}, {30.0f, 80.0f});
constexpr QuorUI::RectLayout kMachine = QuorUI::At({170.0f, -300.0f}, {110.0f, 110.0f});
constexpr QuorUI::RectLayout kNext = QuorUI::At({0.0f, 0.0f}, {30.0f, 80.0f});
// Reaches from y -230 to 490: the lower end sits just under the bow's top edge at -225, and the
// upper end passes the screen's edge at 360.
constexpr QuorUI::RectLayout kBeam = QuorUI::At({0.0f, 130.0f}, {70.0f, 720.0f});
constexpr QuorUI::RectLayout kBoard = QuorUI::At({-380.0f, 305.0f}, {480.0f, 100.0f});
// Measured from the counter picture's centre: the text runs from x 10 to 70 while the picture ends
// at 32, so the number overhangs its right side.
constexpr QuorUI::RectLayout kCounterText = QuorUI::At({40.0f, 0.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kPlayButton = QuorUI::At({0.0f, -60.0f}, {320.0f, 120.0f});
constexpr QuorUI::RectLayout kTitle = QuorUI::At({0.0f, 120.0f}, {900.0f, 100.0f});
constexpr engine::Vector2 kSkip{110.0f, 110.0f};
constexpr engine::Vector2 kSkipAt{-570.0f, 300.0f};

constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
// The triple arrow uses the same picture as the normal one; this tint is what tells them apart,
// both on the bow and on the machine.
constexpr engine::Color kTriple{1.0f, 0.6f, 0.2f, 1.0f};
constexpr engine::Color kBeamColour{1.0f, 0.3f, 0.85f, 0.8f};
constexpr engine::Color kButton{0.45f, 0.65f, 0.95f, 1.0f};

// The scene's pictures in the built-in resources.
constexpr const char* kGalleryPicture = "Scenes/Games/ShootingArrow/Gallery";
constexpr const char* kBowPicture = "Scenes/Games/ShootingArrow/bow";
constexpr const char* kMachinePicture = "Scenes/Games/ShootingArrow/machine";
constexpr const char* kArrowPicture = "Scenes/Games/ShootingArrow/arrow";
constexpr const char* kBeamPicture = "Scenes/Games/ShootingArrow/beam";
constexpr const char* kSparkPicture = "Scenes/Games/ShootingArrow/spark";

using ShootingSceneParts::Cover;
using ShootingSceneParts::Picture;
using ShootingSceneParts::Sound;
using ShootingSceneParts::Trigger;

// Adds a new animator at each call, with states given as name and length in seconds. The bow's
// body gets two this way, so callers keep the returned pointer instead of looking the component up
// by type.
engine::Animator* Animate(engine::GameObject* object, const std::string& name,
                          std::initializer_list<ShootingSceneParts::State> states) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(ShootingSceneParts::States(name, states));
    return animator;
}

engine::GameObject* BuildTarget() {
    engine::Image* image = QuorUI::MakeImage("Target", nullptr, QuorUI::At({}, kTargetSize));
    // The picture takes no taps, so a tap on a target still reaches the play area behind it.
    image->raycastTarget(false);
    engine::GameObject* object = image->gameObject();
    // Has to come before the collider is looked up below, as this call is what puts it on the
    // object.
    Trigger(object, kTargetSize, false);
    auto* target = object->AddComponent<ShootingArrow::ShootingTargetController>();
    target->m_Image = image;
    target->m_rectTransform = image->rectTransform();
    target->m_BoxCollider = object->GetComponent<engine::BoxCollider2D>();
    object->SetActive(false);
    return object;
}

// The template carries only what is the same for each arrow. Unlike the beam, it is built apart
// from the scene, so its bow and manager are not set here.
engine::GameObject* BuildArrow() {
    engine::GameObject* object = Picture("Arrow", nullptr, QuorUI::At({}, kArrowSize), kArrowPicture)->gameObject();
    object->tag("Weapon");
    Trigger(object, kArrowSize, true);
    auto* arrow = object->AddComponent<ShootingArrow::ShootingArrowController>();
    arrow->shootSpeed = kArrowSpeed;
    arrow->itemSFX = Sound("pop");
    object->SetActive(false);
    return object;
}

engine::GameObject* BuildCounter() {
    engine::Image* picture = QuorUI::MakeImage("ScoreCounter", nullptr, QuorUI::At({}, kCounterPicture));
    picture->raycastTarget(false);
    auto* counter = picture->gameObject()->AddComponent<ShootingArrow::ShootingScoreCounter>();
    counter->m_Image = picture;
    counter->m_Text = QuorUI::MakeCentredLabel("Count", picture->transform(), kCounterText, kCounterFont);
    return picture->gameObject();
}

// A plain picture without a script: nothing on it ends the effect, so whoever copies it has to
// remove the copy.
engine::GameObject* BuildHitEffect() {
    return Picture("HitEffect", nullptr, QuorUI::At({}, kEffectSize), kSparkPicture)->gameObject();
}

// Needs the arrow template registered already. It also sets the manager's pointer to the bow,
// which Build uses afterwards.
void BuildBow(engine::RectTransform* root, ShootingArrow::ShootingArrowManager& manager) {
    engine::RectTransform* arrows = QuorUI::MakeRect("Arrows", root, QuorUI::Fill());
    // Invisible through its clear colour, not by being inactive: an inactive object would get
    // neither taps nor collisions. The bow's controller and collider sit on this full-screen area,
    // while the visible bow is a separate object.
    engine::Image* area = Cover("PlayArea", root, kClear, true);
    Trigger(area->gameObject(), kLayout, false);
    auto* bow = area->gameObject()->AddComponent<ShootingArrow::ShootingCharacterController>();
    bow->manager = &manager;
    manager.m_ShootingCharacterController = bow;
    bow->arrow = engine::ObjectTemplate::Find(kArrow);
    bow->arrowParent = arrows;
    bow->m_BoxCollider = area->GetComponent<engine::BoxCollider2D>();
    bow->dummyPos = QuorUI::MakeRect("AimPoint", root, QuorUI::At({}, {10.0f, 10.0f}));
    bow->shootDelay = kShootDelay;
    bow->singleArrowSFX = Sound("slide");
    bow->arrowx3SFX = Sound("select");
    bow->laserSFX = Sound("success");
    bow->reloadSFX = Sound("click");

    // There is one beam, built here and kept inactive until it is needed, whereas arrows are
    // copied from a template. Being added before the body, it is drawn behind the bow.
    engine::Image* beam = QuorUI::MakeImage("Laser", root, kBeam);
    beam->color(kBeamColour);
    beam->raycastTarget(false);
    beam->gameObject()->tag("Weapon");
    Trigger(beam->gameObject(), kBeam.size, true);
    auto* laser = beam->gameObject()->AddComponent<ShootingArrow::ShootingArrowController>();
    laser->isBeam = true;
    laser->m_ShootingCharacterController = bow;
    laser->manager = &manager;
    bow->animLaser = Animate(beam->gameObject(), "Laser", {{"LaserBeam", ShootingCharacterController::kLaserSeconds}});
    // Reuses the triple arrow's sound, so this has to follow the line that loads it into the bow.
    laser->itemSFX = bow->arrowx3SFX;
    beam->gameObject()->SetActive(false);
    bow->laser = laser;

    engine::Image* body = Picture("Bow", root, kBow, kBowPicture);
    bow->shootingAnimation = Animate(body->gameObject(), "Bow", {{"Shoot", kShootDelay}});
    bow->animCharacter =
        Animate(body->gameObject(), "Character", {{"Shoot", kShootDelay}, {"Sad", 1.0f}, {"GameClear", 1.0f}});
    bow->arrowGroup = QuorUI::MakeRect("ArrowStart", body->transform(), kArrowStart);
    // Shares the object that marks the arrow's start, as the sparks do, so both follow the body.
    bow->animArrow = Animate(bow->arrowGroup->gameObject(), "LoadedArrow", {{"transition", kReload}});
    auto* sparks = bow->arrowGroup->gameObject()->AddComponent<engine::ParticleSystem>();
    // The sparks wait for an explicit call to play, and without looping each burst ends by itself.
    sparks->main().playOnAwake = false;
    sparks->main().loop = false;
    bow->shootingParticleFX = sparks;
    bow->piraCrySFX = Sound("cancel");
    ShootingSceneParts::BuildStation(body->gameObject(), manager);
    // The three loaded pictures lie in the same place on the bow, and the three on the machine do
    // likewise, so only one of each group should be active at a time.
    bow->normalArrow = Picture("NormalArrow", body->transform(), kLoaded, kArrowPicture)->gameObject();
    engine::Image* triple = Picture("TripleArrow", body->transform(), kLoaded, kArrowPicture);
    triple->color(kTriple);
    bow->spArrow = triple->gameObject();
    engine::Image* laserLoaded = Picture("LaserArrow", body->transform(), kLoaded, kBeamPicture);
    bow->laserArrow = laserLoaded->gameObject();
    engine::Image* machine = Picture("Machine", root, kMachine, kMachinePicture);
    bow->animMachine = Animate(machine->gameObject(), "Machine", {{"reload", kReload}});
    bow->mNormal = Picture("NextNormal", machine->transform(), kNext, kArrowPicture)->gameObject();
    engine::Image* nextTriple = Picture("NextTriple", machine->transform(), kNext, kArrowPicture);
    nextTriple->color(kTriple);
    bow->mSpArrow = nextTriple->gameObject();
    bow->mLaserArrow = Picture("NextLaser", machine->transform(), kNext, kBeamPicture)->gameObject();
    // Leaves the normal arrow showing on both the bow and the machine as the starting state.
    for (const auto& shown : {bow->spArrow, bow->laserArrow, bow->mSpArrow, bow->mLaserArrow}) shown->SetActive(false);
}

// The dim panel covers the whole screen and takes taps, so the bow can't be used while it is up.
// The button gets no action here; the manager is only given the pointers.
void BuildStartScreen(engine::RectTransform* root, ShootingArrow::ShootingArrowManager& manager) {
    engine::Image* panel = Cover("TutorialPanel", root, kDim, true);
    QuorUI::MakeCentredLabel("Title", panel->transform(), kTitle, kPlayFont, "Shoot the pictures!");
    engine::Button* play = QuorUI::MakeButton("TapToPlay", panel->transform(), kPlayButton);
    play->image()->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    play->image()->color(kButton);
    QuorUI::MakeCentredLabel("Label", play->transform(), QuorUI::Fill(), kPlayFont, "Play");
    manager.tabToPlayBtn = play;
    manager.tutorialPanel = panel->gameObject();
}

} // namespace

// Called by Build and also handed out through the module, so it can run more than once for the
// same names.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kTarget, &BuildTarget);
    engine::ObjectTemplate::FindOrRegister(kArrow, &BuildArrow);
    engine::ObjectTemplate::FindOrRegister(kCounter, &BuildCounter);
    engine::ObjectTemplate::FindOrRegister(kHitEffect, &BuildHitEffect);
    engine::ObjectTemplate::FindOrRegister(ShootingSceneParts::kBullet, &ShootingSceneParts::BuildBullet);
}

void Build(engine::Scene) {
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* managerObject = engine::GameObject::Create("ShootingArrowManager");
    // Inactive while it is being wired, so the manager's Start and Update can't run with
    // references still empty.
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<ShootingArrow::ShootingArrowManager>();

    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("ShootingCanvas", 0, kLayout);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    engine::Image* background = Cover("Background", root, engine::Color::white(), false);
    background->sprite(ShootingSceneParts::Sprite(kGalleryPicture));
    manager->backgroundImage = background;
    manager->targetGroup = QuorUI::MakeRect("TargetGroup", root, kTargetArea);
    manager->targetPrefab = engine::ObjectTemplate::Find(kTarget);
    // Comes before the bow, so what it adds to the root is drawn behind the bow. The manager's
    // pointer to the bow is not set yet at this point.
    ShootingSceneParts::BuildEnemy(root, *manager);
    BuildBow(root, *manager);
    engine::RectTransform* board = QuorUI::MakeRect("ScoreBoard", root, kBoard);
    board->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    auto* scores = board->gameObject()->AddComponent<ShootingArrow::ShootingArrowScoreCounterController>();
    scores->scorePrefab = engine::ObjectTemplate::Find(kCounter);
    manager->m_ShootingArrowScoreCounterController = scores;
    // When switched on, this clear cover takes the taps meant for the layers added before it, the
    // play area among them. Those added later, such as the start screen, stay above it.
    engine::GameObject* block = Cover("PanelBlock", root, kClear, true)->gameObject();
    block->SetActive(false);
    manager->m_ShootingCharacterController->panelBlock = block;
    manager->effectGroup = QuorUI::MakeRect("Effects", root, QuorUI::Fill());
    manager->bomFX2 = engine::ObjectTemplate::Find(kHitEffect);
    BuildStartScreen(root, *manager);
    // Lies over the start screen and begins active, so the play button can't be tapped until this
    // cover is gone.
    engine::GameObject* cover = Cover("AlphaIntroPanel", root, kDim, true)->gameObject();
    manager->alphaIntroPanel = cover;
    // Added after the covers, so the skip button stays on top and can be tapped even during the
    // introduction.
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    managerObject->SetActive(true);

    // The activity gets its manager only on the next line, so code that runs while the component
    // is being added can't use it yet.
    auto* activity = ActivitySceneParts::AddActivity<ShootingArrow::ShootingArrowActivity>(root->gameObject());
    activity->manager = manager;
}

// The game type comes from the manager's own key, so the two can't drift apart. The named fields
// have to stay in the order in which GameModule declares them, or this no longer compiles.
GameModule Module() {
    return {.name = "ShootingArrow",
            .scene = engine::EnumName(SceneName::ShootingArrow),
            .build = &Build,
            .gameTypes = {ShootingArrow::ShootingArrowManager::kGameKey},
            .registerTemplates = &RegisterTemplates};
}

} // namespace ShootingArrowScene
