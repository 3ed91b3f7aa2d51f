/*
 * Builds the whole basketball scene in code and hands it over as a game module. Build fills a
 * Court with pointers as the pieces come into being: first the manager, timer and player manager,
 * then the court with its board, then the canvas with clock, tutorial and skills, and last the
 * references between them in Wire. The order matters, because later steps read pointers that
 * earlier ones set. The object holding the manager stays inactive until everything is wired. The
 * constants at the top set the court's layout and the feel of the throw.
 */
#include "playroom/games/basketball/BasketballScene.h"

#include "playroom/games/basketball/BallBoyController.h"
#include "playroom/games/basketball/Basketball.h"
#include "playroom/games/basketball/BasketballBoard.h"
#include "playroom/games/basketball/BasketballGameManager.h"
#include "playroom/games/basketball/BasketballSkills.h"
#include "playroom/games/basketball/Goal.h"
#include "playroom/games/basketball/GroundCheck.h"
#include "playroom/games/basketball/PlayerManager.h"
#include "playroom/games/basketball/TimerBasketball.h"
#include "playroom/games/basketball/Tutorial.h"

#include "playroom/games/frame/ButtonManager.h"
#include "playroom/games/frame/CoolDownTimer.h"
#include "playroom/games/frame/SkillSceneParts.h"
#include "playroom/world/MeshShape.h"

#include "activities/tracing/playroomgames/GameParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Cloth.h"
#include "engine/physics3d/ConstantForce.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace BasketballScene {
namespace {

using SkillSceneParts::CoinPicture;
using SkillSceneParts::Label;
using SkillSceneParts::Panel;
using SkillSceneParts::Picture;
using SkillSceneParts::Sound;
using Zerezore3V::MeshShape;
namespace bb = Basketball;

// The court: the ball at the thrower's place over the origin, the board's holder above the far
// end at z 6, the floor below, the ball boy to the right of the ball and the camera behind it.
// The board's holder is scaled down by the board's own scale, so that the board at its usual
// local scale 700 is one unit large and the scale-up skill's 900 a little more.
constexpr engine::Vector3 kBallAt{0.0f, 1.0f, 0.0f};
constexpr float kBall = 0.5f;
constexpr engine::Vector3 kBoardHolderAt{0.0f, 2.8f, 6.0f};
// The two scales cancel out, 700 times 1/700, so the sizes and offsets of the board's children
// below read as world units. Under the scale-up skill they grow by 900/700, about 1.29: the net's
// width of 0.8 becomes about 1.03.
constexpr float kBoardHolderScale = 1.0f / bb::ScaleUp::kScale;
// The hoop sits at the board's own origin, so the position BasketballBoard tweens is also the
// hoop's centre.
constexpr engine::Vector3 kHoopAt{0.0f, 0.0f, 0.0f};
// Much taller than the rim's 0.06, which gives a falling ball more depth in which to be noticed.
constexpr engine::Vector3 kHoopSize{1.0f, 0.3f, 1.0f};
constexpr engine::Vector3 kBackboardAt{0.0f, 0.6f, 0.65f};
constexpr engine::Vector3 kBackboardSize{2.0f, 1.4f, 0.1f};
constexpr engine::Vector3 kRimSize{1.0f, 0.06f, 1.0f};
constexpr engine::Vector3 kNetAt{0.0f, -0.3f, 0.0f};
constexpr engine::Vector3 kNetSize{0.8f, 0.45f, 0.8f};
// Half of the 1.0 height below zero, so the floor's upper face is at y 0.
constexpr engine::Vector3 kGroundAt{0.0f, -0.5f, 5.0f};
constexpr engine::Vector3 kGroundSize{30.0f, 1.0f, 30.0f};
constexpr engine::Vector3 kCamera{0.0f, 2.2f, -4.0f};
constexpr engine::Vector3 kCameraLooks{0.0f, 2.0f, 6.0f};
// His home, the marker near the board and the place beside the thrower all end up at kFetchY, so
// the walks between them stay level.
constexpr engine::Vector3 kBallBoyAt{2.5f, bb::Goal::kFetchY, 0.5f};
constexpr engine::Vector3 kBallBoySize{0.6f, 1.2f, 0.6f};
// The height 0 is not used for walking: BallBoyController::Start replaces it with the fetch
// height.
constexpr engine::Vector3 kThrowerAt{0.8f, 0.0f, 0.3f};
// Only x is redrawn for each throw. The depth 4.5 stays, one unit in front of the board's nearest
// place at 5.5.
constexpr engine::Vector3 kTargetAt{0.0f, bb::Goal::kFetchY, 4.5f};
// The board's area: sideways within ±0.6, where a throw straight up still meets the hoop, and in
// depth between 5.5 and 7, where it takes aiming.
constexpr float kBoardMinX = -0.6f, kBoardMaxX = 0.6f, kBoardMinZ = 5.5f, kBoardMaxZ = 7.0f;
// The throw: a quick flick saturates both caps, so every flick up flies the same arc towards the
// hoop; the finger's way aside turns it.
constexpr float kShootForce = 100.0f;
// With this factor the finger needs to be only 3.5 / 40 = 0.0875 above the grabbed point to reach
// the upward cap, and 3 / 40 = 0.075 for the forward one. A full flick is then a force of 350 up
// and 300 forward. A smaller factor makes the arc depend on the length of the flick.
constexpr float kThrowFactor = 40.0f;
// kMaxY is also the highest pointer position the throw counts, so it has to stay above the ball's
// resting height of 1 or an upward flick has no effect.
constexpr float kMaxY = 3.5f, kMaxZ = 3.0f;
constexpr float kFollowFinger = 10.0f;
// Zero wipes out the speed left from dragging at release, so the throw comes from the force alone
// and a fast drag does not add to it.
constexpr float kReleaseVelocity = 0.0f;
// Negative is down. In flight this pull comes on top of the body's normal gravity, which the
// release turns on.
constexpr float kExtraGravity = -1.0f;
constexpr std::int32_t kPlaySeconds = 60;
constexpr std::int32_t kCountdown = 3;
constexpr std::int32_t kSkillSeconds = 5;

// The canvas on the 1280 x 720 layout: the clock and the score at the top, the balance at the top
// left, the three skills down the right side, the tutorial's hints in the middle.
constexpr engine::Vector2 kScoreAt{220.0f, 310.0f};
constexpr engine::Vector2 kScore{160.0f, 80.0f};
constexpr engine::Vector2 kSkillsAt{560.0f, 110.0f};
// Leaves 20 units between buttons 100 high. The price hangs over the lower edge to 67 below the
// button's centre, and the next button begins at 70, so a smaller gap makes them overlap.
constexpr float kSkillGap = 120.0f;
constexpr engine::Vector2 kSkillUse{100.0f, 100.0f};
constexpr engine::Vector2 kHintAt{0.0f, -200.0f};
constexpr engine::Vector2 kHint{800.0f, 70.0f};
constexpr int kClockFont = 48;
constexpr int kLabelFont = 36;
constexpr int kPriceFont = 26;
constexpr engine::Color kFloor{0.78f, 0.55f, 0.33f, 1.0f};
constexpr engine::Color kBallColour{0.95f, 0.5f, 0.1f, 1.0f};
constexpr engine::Color kBoardColour{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kRimColour{0.9f, 0.2f, 0.1f, 1.0f};
constexpr engine::Color kNetColour{1.0f, 1.0f, 1.0f, 0.8f};
constexpr engine::Color kBallBoyColour{0.3f, 0.55f, 0.9f, 1.0f};

// Hands the same object back, so that a part can be built, hidden and assigned in one expression.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// The objects the game's pieces point at, built before they are wired.
struct Court {
    // Plain pointers that stay null until their builder has run: Build sets the first three,
    // BuildCourt and BuildBoard the pieces on the court, BuildTutorial the tutorial. The struct
    // lives only as long as Build, while the objects stay in the scene.
    bb::BasketballGameManager* manager = nullptr;
    bb::TimerBasketball* timer = nullptr;
    bb::PlayerManager* players = nullptr;
    bb::Tutorial* tutorial = nullptr;
    bb::Basketball* ball = nullptr;
    bb::BasketballBoard* board = nullptr;
    bb::Goal* goal = nullptr;
    bb::GroundCheck* ground = nullptr;
    bb::BallBoyController* ballBoy = nullptr;
    engine::Cloth* net = nullptr;
    engine::Camera* camera = nullptr;
};

// The holder stays where it is and carries only the small scale; the board below it is what moves
// and grows. Backboard, rim, hoop and net are the board's children and follow it.
void BuildBoard(Court& court) {
    engine::GameObject* holder = engine::GameObject::Create("BoardHolder");
    holder->transform()->position(kBoardHolderAt);
    holder->transform()->localScale({kBoardHolderScale, kBoardHolderScale, kBoardHolderScale});
    engine::GameObject* board = engine::GameObject::Create("Board");
    board->transform()->SetParent(holder->transform(), false);
    board->transform()->localPosition({0.0f, bb::ScaleUp::kY, 0.0f});
    board->transform()->localScale({bb::ScaleUp::kScale, bb::ScaleUp::kScale, bb::ScaleUp::kScale});
    court.board = board->AddComponent<bb::BasketballBoard>();
    // These replace the wider defaults of the class, ±2 sideways and 5 to 7 in depth.
    court.board->minX = kBoardMinX;
    court.board->maxX = kBoardMaxX;
    court.board->minZ = kBoardMinZ;
    court.board->maxZ = kBoardMaxZ;
    MeshShape{MeshShape::UnitBox(), kBoardColour}
        .Make("Backboard", board->transform(), kBackboardAt, kBackboardSize)
        ->AddComponent<engine::BoxCollider>();
    // Only a picture: unlike the backboard, the rim is given no collider here, so it does not
    // knock the ball away from the hoop.
    MeshShape{MeshShape::UnitBox(), kRimColour}.Make("Rim", board->transform(), kHoopAt, kRimSize);
    engine::GameObject* hoop = engine::GameObject::Create("Hoop");
    hoop->transform()->SetParent(board->transform(), false);
    hoop->transform()->localPosition(kHoopAt);
    auto* trigger = hoop->AddComponent<engine::BoxCollider>();
    trigger->size(kHoopSize);
    // A trigger notices the ball without stopping it, so the ball falls on through the net. Goal
    // is added to this same object, beside the collider it depends on.
    trigger->isTrigger(true);
    court.goal = hoop->AddComponent<bb::Goal>();
    engine::GameObject* net =
        MeshShape{MeshShape::UnitBox(), kNetColour}.Make("Net", board->transform(), kNetAt, kNetSize);
    // Kept in the Court because the scale-up skill is handed this cloth later, in BuildSkills.
    court.net = net->AddComponent<engine::Cloth>();
}

// The ball boy's states, the walk's and the cheer's blends chosen by their floats.
engine::Animator* BallBoyAnimator(engine::GameObject* boy) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = boy->name();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // These names are the ones BallBoyController passes to Play, and the two floats below the ones
    // it passes to SetFloat. A name changed here has to change there too.
    for (const char* state : {"Idle", "Walking", "CheerUp"}) layer.states.push_back({state, "", 1.0f, {}});
    controller->layers.push_back(std::move(layer));
    for (const char* blend : {"WalkBlend", "CheerUpBlend"})
        controller->parameters.push_back({blend, engine::AnimatorControllerParameterType::Float});
    auto* animator = boy->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(std::move(controller));
    return animator;
}

// Builds everything that stands in the world. The canvas comes later, since the score popup and
// the skills attach themselves to the goal, the board and the net made here.
void BuildCourt(Court& court) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // The tag is how Camera::main finds this camera, and the ball needs it to turn the pointer
    // into a point on its plane.
    eye->tag("MainCamera");
    eye->transform()->position(kCamera);
    eye->transform()->LookAt(kCameraLooks);
    court.camera = eye->AddComponent<engine::Camera>();
    engine::GameObject* floor = MeshShape{MeshShape::UnitBox(), kFloor}.Make("Ground", nullptr, kGroundAt, kGroundSize);
    floor->AddComponent<engine::BoxCollider>();
    court.ground = floor->AddComponent<bb::GroundCheck>();
    court.ground->basketballBounce = Sound("SFX/pop");

    engine::GameObject* ball =
        MeshShape{MeshShape::UnitSphere(), kBallColour}.Make("Basketball", nullptr, kBallAt, {kBall, kBall, kBall});
    ball->AddComponent<engine::SphereCollider>();
    // Without this the ball would drop from its place before the first throw. Basketball turns
    // gravity on at release and off again in Stop.
    ball->AddComponent<engine::Rigidbody>()->useGravity(false);
    // Added without a force of its own: Basketball::Update sets it during flight and Stop clears
    // it.
    ball->AddComponent<engine::ConstantForce>();
    court.ball = ball->AddComponent<bb::Basketball>();
    court.ball->gravity = kExtraGravity;
    court.ball->maxY = kMaxY;
    court.ball->maxZ = kMaxZ;
    court.ball->shootForce = kShootForce;
    court.ball->throwForceInXandY = kThrowFactor;
    court.ball->throwForceInZ = kThrowFactor;
    court.ball->forceMovetoMousePos = kFollowFinger;
    court.ball->forceMovetoThrow = kReleaseVelocity;
    court.ball->shootSFX = Sound("SFX/select");
    BuildBoard(court);

    engine::GameObject* boy =
        MeshShape{MeshShape::UnitSphere(), kBallBoyColour}.Make("BallBoy", nullptr, kBallBoyAt, kBallBoySize);
    court.ballBoy = boy->AddComponent<bb::BallBoyController>();
    court.ballBoy->anim = BallBoyAnimator(boy);
    // A child of the ball boy, so it moves and turns with him. His stretched scale is evened out:
    // 0.7 x 0.6 and 0.35 x 1.2 both give 0.42, so the ball stays round, a little smaller than the
    // real one at 0.5.
    court.ballBoy->basketballTemp = Hidden(MeshShape{MeshShape::UnitSphere(), kBallColour}.Make(
        "BallInHands", boy->transform(), {0.0f, 0.1f, 0.6f}, {0.7f, 0.35f, 0.7f}));
    // An empty object with nothing to see. It is a marker that RandomDestination moves and Prepare
    // walks to.
    engine::GameObject* target = engine::GameObject::Create("BallBoyTarget");
    target->transform()->position(kTargetAt);
    court.ballBoy->target = target->transform();
    engine::GameObject* thrower = engine::GameObject::Create("ThrowerPosition");
    thrower->transform()->position(kThrowerAt);
    court.ballBoy->playerPosition = thrower->transform();
    court.ballBoy->cam = court.camera;
}

// A skill's button: the skill's picture, its price below and its amount in a corner; the
// cool-down clock sits on it while it runs.
template <typename Skill>
Skill* SkillButton(const std::string& name, engine::Transform* column, int row, const std::string& icon,
                   std::int32_t price, Court& court, CoolDownTimer& clock) {
    // Row 0 is at the top of the column and each further row lies kSkillGap lower, at -120 and
    // -240.
    engine::RectTransform* entry =
        QuorUI::MakeRect(name, column, QuorUI::At({0.0f, -kSkillGap * static_cast<float>(row)}, kSkillUse));
    engine::Button* use = QuorUI::MakeButton("Use", entry, QuorUI::Fill());
    static_cast<engine::Image*>(use->targetGraphic())->sprite(Picture("UI/Panels/Round"));
    GameParts::AddStateAnimator(use->gameObject(), {"Idle", "BuyAnimation"});
    engine::Image* picture = QuorUI::MakeImage("Icon", use->transform(), QuorUI::Fill());
    picture->sprite(Picture("Scenes/Games/Basketball/Skills/" + icon));
    // The picture covers the whole button, so it is taken out of the touch test and leaves the
    // finger to the button.
    picture->raycastTarget(false);
    auto* skill = entry->gameObject()->AddComponent<Skill>();
    skill->price = price;
    skill->duration = kSkillSeconds;
    skill->textPrice = Label("Price", entry, {0.0f, -kSkillUse.y / 2.0f}, {80.0f, 34.0f}, kPriceFont);
    skill->amount = Label("Amount", entry, {kSkillUse.x / 2.0f, kSkillUse.y / 2.0f}, {40.0f, 40.0f}, kPriceFont, "9");
    skill->coinIcon = CoinPicture("Basketball", "BuyCoin");
    skill->btnMng = use->gameObject()->AddComponent<ButtonManager>();
    // The one clock is shared by all three skills; each skill brings only its own CoolDown holder
    // for it.
    skill->coolDownTimer = &clock;
    skill->groupCD = QuorUI::MakeRect("CoolDown", entry, QuorUI::Fill());
    // One button plays both parts, using the skill and buying it, so the two fields point at the
    // same object.
    skill->skillBtn = use;
    skill->buyBtn = use;
    skill->iconSkill = picture;
    // Skill is set up while the manager is still inactive, so its fields are filled before the
    // game begins.
    skill->manager = court.manager;
    return skill;
}

// Needs the tutorial, board, goal and net already in the Court: the tutorial is dereferenced at
// once and the others receive parts below. The skills are made last, so the fields that point back
// at them are filled at the end of this function.
void BuildSkills(engine::Transform* root, Court& court) {
    CoolDownTimer* clock = SkillSceneParts::CoolDownClock(root, *court.manager, kSkillUse, kPriceFont);
    engine::RectTransform* column = SkillSceneParts::SkillColumn(root, kSkillsAt, kSkillUse, *court.tutorial);
    // The freeze skill's price of 2 matches the 2 jewels that BasketballGameManager::SetStart pays
    // for the tutorial. If the price rises alone, that payment no longer covers the skill the
    // child is asked to use.
    auto* freeze = SkillButton<bb::FreezeBoard>("FreezeBoard", column, 0, "freeze", 2, court, *clock);
    auto* bonus = SkillButton<bb::BonusTime>("BonusTime", column, 1, "bonus", 3, court, *clock);
    auto* scale = SkillButton<bb::ScaleUp>("ScaleUp", column, 2, "big", 3, court, *clock);
    freeze->tutorial = court.manager->tutorial;
    freeze->particle = court.board->gameObject()->AddComponent<engine::ParticleSystem>();
    // One patch of frost on each side of the board, hidden at first. The skill keeps their
    // animators and not the objects themselves.
    for (const float side : {-0.7f, 0.7f}) {
        engine::GameObject* frost = Hidden(MeshShape{MeshShape::UnitBox(), {0.8f, 0.95f, 1.0f, 0.7f}}.Make(
            "Frost", court.board->transform(), {side, 1.1f, 0.55f}, {0.4f, 0.2f, 0.05f}));
        freeze->snows.emplace_back(GameParts::AddStateAnimator(frost, {"Idle", "SnowAnim", "SnowDisable"}));
    }
    bonus->particle = court.goal->gameObject()->AddComponent<engine::ParticleSystem>();
    bonus->textX2 =
        Hidden(Label("X2", root, {kScoreAt.x + 110.0f, kScoreAt.y}, {80.0f, 60.0f}, kLabelFont, "x2")->gameObject());
    scale->board = court.board;
    scale->frameBoard = court.net;
    // The smoke sits on the holder, the board's parent, so it neither grows with the board nor
    // follows its moves.
    scale->smoke = court.board->transform()->parent()->gameObject()->AddComponent<engine::ParticleSystem>();
    court.manager->freezeBoard = freeze;
    court.manager->bonusTime = bonus;
    court.manager->scaleUp = scale;
    court.board->freezeBoard = freeze;
    court.goal->bonusTime = bonus;
    // The tutorial guides the child to the freeze skill, so it gets that skill's button; the
    // button did not exist yet when BuildTutorial ran.
    court.tutorial->btnUseSkill = freeze->skillBtn;
}

// Fills both the manager's reference to the panel and the Court's tutorial, which BuildSkills
// reads next.
void BuildTutorial(engine::Transform* root, Court& court) {
    engine::RectTransform* holder = QuorUI::MakeRect("Tutorial", root, QuorUI::Fill());
    // Hidden until BasketballGameManager::SetStart shows it, which happens only while the guided
    // practice is still to be done.
    holder->gameObject()->SetActive(false);
    court.manager->tutorial = holder->gameObject();
    court.tutorial = holder->gameObject()->AddComponent<bb::Tutorial>();
    court.tutorial->timer = court.timer;
    // The ball keeps the returned first step so that the first press on it can hide the hint. The
    // pointing hand is placed 90 units left of the skill column, level with its top row, where the
    // freeze skill is.
    court.ball->step1 = SkillSceneParts::TutorialParts(*court.tutorial, {.command = "Throw the ball",
                                                                         .finger = "Scenes/Games/Basketball/finger",
                                                                         .commandAt = {0.0f, 200.0f},
                                                                         .hintAt = kHintAt,
                                                                         .hint = kHint,
                                                                         .font = kLabelFont,
                                                                         .handAt = {0.0f, -120.0f},
                                                                         .hand = {96.0f, 96.0f},
                                                                         .pointAt = {kSkillsAt.x - 90.0f, kSkillsAt.y},
                                                                         .point = {80.0f, 80.0f}});
}

// Must run after BuildCourt, because the last line gives the goal the same result particles that
// the timer uses.
void BuildClock(engine::Transform* root, Court& court) {
    bb::TimerBasketball& timer = *court.timer;
    SkillSceneParts::Clock(root, timer);
    timer.countdownImgstartChinese = SkillSceneParts::Countdown(root, timer);
    timer.countDown = Sound("SFX/click");
    timer.startSFX = Sound("SFX/select");
    SkillSceneParts::TimeUp(root, timer);
    court.goal->resultParticleManage = timer.resultParticleManage;
}

// Builds the canvas from back to front, as later children are drawn over earlier ones. The order
// is also one of data: the clock's parts are read further down, and the skills need the tutorial.
void BuildCanvas(Court& court) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("BasketballCanvas", 0, SkillSceneParts::kLayout);
    engine::Transform* root = canvas->transform();
    QuorUI::MakeRect("Respawn", root, QuorUI::At({}, {0.0f, 0.0f}))->gameObject()->tag("Respawn");
    BuildClock(root, court);

    court.manager->score = Label("Score", root, kScoreAt, kScore, kClockFont, "00");
    engine::Text* popup = Label("Popup", root, {}, {120.0f, 60.0f}, kClockFont, "+1");
    popup->gameObject()->SetActive(false);
    court.goal->textPopup = popup;
    court.goal->effect = court.goal->gameObject()->AddComponent<engine::ParticleSystem>();
    court.goal->cam = court.camera;
    // The cast is unchecked. It holds because a canvas, like the label below, has a RectTransform
    // as its transform.
    court.goal->parentRectTransform = static_cast<engine::RectTransform*>(root);
    court.goal->rectTransform = static_cast<engine::RectTransform*>(popup->transform());

    const SkillSceneParts::Balance balance = SkillSceneParts::BalancePanel(root);
    court.manager->coinImage = balance.coin;
    court.players->currentCoin = balance.label;
    court.manager->coinGroup = balance.panel->transform();
    court.manager->prefabCoin = CoinPicture("Basketball", "FlyingCoin");
    // Copied from the timer, so this has to come after BuildClock, where the timer gets its canvas
    // parts.
    court.manager->alpha = court.timer->alpha;

    // The skills lie over the tutorial's panels, so that its blocker leaves them to the child's
    // finger; the freeze skill's button also rises over the dimming when it is pointed at.
    BuildTutorial(root, court);
    BuildSkills(root, court);
}

// Sets the references that run between the pieces, for which both ends have to exist. It comes
// before the manager's object is activated, so the manager's Start finds its timer, tutorial and
// sounds in place.
void Wire(Court& court) {
    bb::BasketballGameManager& manager = *court.manager;
    manager.playerManager = court.players;
    manager.board = court.board;
    manager.timerBasketball = court.timer;
    manager.basketballTutorial = court.tutorial;
    // The scene's own music, played as it is when the game is opened from the playroom. From a
    // home cell, a downloaded clip takes its place if one arrives.
    manager.bgm = Sound("BGM/bgm_play");
    manager.coinSFX = Sound("SFX/coin");
    manager.clickBtnSFX = Sound("SFX/click");
    // The volume is content and so is held as text. Content fetched for a home cell replaces the
    // whole gameData, this value included.
    manager.gameData.data.bgm_volume = "0.6";
    court.timer->Duration = kPlaySeconds;
    court.timer->countdownTime = kCountdown;
    court.timer->goal = court.goal;
    court.timer->playerManager = court.players;
    court.ball->tutorial = court.tutorial;
    court.ball->timerBasketball = court.timer;
    court.ball->ballBoy = court.ballBoy;
    court.ball->ground = court.ground;
    court.board->goal = court.goal;
    court.goal->basketball = court.ball;
    court.goal->ballBoy = court.ballBoy;
    court.goal->basketballBoard = court.board;
    court.goal->hitNetSFX = Sound("SFX/slide");
    court.goal->goalSFX = Sound("SFX/celebrate");
    court.goal->goodJobSFX = Sound("SFX/praise_good");
    court.ground->basketball = court.ball;
    court.ground->ballBoy = court.ballBoy;
    court.ground->tutorial = court.tutorial;
    court.ground->goal = court.goal;
    court.ballBoy->groundCheck = court.ground;
    court.ballBoy->goal = court.goal;
    court.ballBoy->basketball = court.ball;
    court.ballBoy->basketballBoard = court.board;
}

} // namespace

// The holder is inactive while its components are added, which keeps the manager from starting on
// empty fields; the last line sets the game going. The manager, timer and player manager come
// first because the canvas and the wiring use them.
void Build(engine::Scene) {
    engine::GameObject* holder = engine::GameObject::Create("BasketballGameManager");
    holder->SetActive(false);
    Court court;
    court.manager = holder->AddComponent<bb::BasketballGameManager>();
    court.timer = holder->AddComponent<bb::TimerBasketball>();
    court.players = holder->AddComponent<bb::PlayerManager>();
    BuildCourt(court);
    BuildCanvas(court);
    Wire(court);
    holder->SetActive(true);
}

// The same key serves as module name and as game type, and is also the one the manager fetches
// content with. The scene's name comes from the enum, so it stays in step with the value used to
// load the scene.
GameModule Module() {
    GameModule module;
    module.name = bb::BasketballGameManager::kGameKey;
    module.scene = engine::EnumName(SceneName::Basketball);
    module.build = &Build;
    module.gameTypes = {bb::BasketballGameManager::kGameKey};
    return module;
}

} // namespace BasketballScene
