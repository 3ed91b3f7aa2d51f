/*
 * Builds the whole soccer scene in code: the keeper, the pitch, the canvas with its skills and
 * practice, the sounds and the ball templates. Build runs the steps in an order where each finds
 * what it needs, since the pitch sets the keeper's limits and the canvas needs the goal. The
 * manager, timer and player components share one holder object that stays inactive until they are
 * all wired together. Module hands Build to the caller under the game's name and scene.
 */
#include "playroom/games/soccer/SoccerScene.h"

#include "playroom/games/soccer/Ball.h"
#include "playroom/games/soccer/DrawLine.h"
#include "playroom/games/soccer/Goal.h"
#include "playroom/games/soccer/GoalKeeper.h"
#include "playroom/games/soccer/Net.h"
#include "playroom/games/soccer/PlayerManager.h"
#include "playroom/games/soccer/SoccerGameManager.h"
#include "playroom/games/soccer/SoccerSkills.h"
#include "playroom/games/soccer/SoccerTimer.h"
#include "playroom/games/soccer/SoccerTutorial.h"
#include "playroom/games/soccer/Stick.h"

#include "playroom/characters/CharacterNames.h"
#include "playroom/games/frame/ButtonManager.h"
#include "playroom/games/frame/CoolDownTimer.h"
#include "playroom/games/frame/SkillSceneParts.h"
#include "playroom/room/closet/CostumeManage.h"
#include "playroom/room/closet/CostumeTemplates.h"
#include "playroom/world/CharacterFigure.h"
#include "playroom/world/MeshShape.h"

#include "activities/tracing/playroomgames/GameParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace SoccerScene {
namespace {

using SkillSceneParts::CoinPicture;
using SkillSceneParts::Label;
using SkillSceneParts::Panel;
using SkillSceneParts::Picture;
using SkillSceneParts::Sound;
using Zerezore3V::MeshShape;

// The pitch: the ball on its spot at the origin, the goal line at z 8.5 with the keeper on it and
// its limits at x ±3.2, the goal mouth behind it up to z 9.6 and the net behind that. The camera
// stands behind the ball.
constexpr engine::Vector3 kSpot{0.0f, 0.3f, 0.0f};
// The scale of the ball's sphere on all three axes, shared by the plain ball and the fire ball.
constexpr float kBall = 0.5f;
// Half the keeper's height of 1.8, so that its box stands on the ground at y 0.
constexpr engine::Vector3 kKeeperAt{0.0f, 0.9f, 8.5f};
constexpr engine::Vector3 kKeeperSize{1.2f, 1.8f, 0.6f};
// The goal mouth ends at x ±3.5. A keeper centred on a limit, with a half width of 0.6, covers up
// to x 3.8 and so closes the corner.
constexpr float kLimit = 3.2f;
// The trigger is 1 deep around this centre, from z 9.1 to 10.1. That places it behind the keeper's
// back at 8.8 and in front of the net's face at 10.4, so a shot that gets past the keeper meets
// the mouth before the net.
constexpr engine::Vector3 kGoalAt{0.0f, 1.25f, 9.6f};
constexpr engine::Vector3 kGoalSize{7.0f, 2.5f, 1.0f};
constexpr engine::Vector3 kNetAt{0.0f, 1.5f, 10.6f};
constexpr engine::Vector3 kNetSize{8.0f, 3.0f, 0.4f};
// The slab is 1 thick, so a centre at y -0.5 puts its upper face at y 0, the level the other
// heights are measured from.
constexpr engine::Vector3 kGroundAt{0.0f, -0.5f, 5.0f};
constexpr engine::Vector3 kGroundSize{30.0f, 1.0f, 30.0f};
constexpr engine::Vector3 kCamera{0.0f, 2.5f, -5.0f};
constexpr engine::Vector3 kCameraLooks{0.0f, 1.0f, 6.0f};
constexpr engine::Vector3 kCharacterAt{-1.2f, 0.0f, -0.4f};
constexpr float kCharacterScale = 0.6f;
constexpr engine::Vector3 kBaitAt{0.0f, 0.4f, 7.0f};
constexpr float kMatchSeconds = 60.0f;
constexpr std::int32_t kCountdown = 3;
// The manager uses this wait more than once for each shot: the next ball comes after 1.5 seconds
// and the old one goes after 3.
constexpr float kNextBall = 1.5f;
// Used twice, as the fire ball's kick force and as the speed skill's factor, so that the two stay
// equal.
constexpr float kFireBallSpeed = 1.6f;
constexpr float kSlowKeeper = 1.0f;

// The canvas on the 1280 x 720 layout: the clock and the score at the top, the balance at the top
// left, the five skills down the right side, the subtitle at the bottom.
constexpr engine::Vector2 kScoreAt{220.0f, 310.0f};
constexpr engine::Vector2 kScore{160.0f, 80.0f};
constexpr engine::Vector2 kSubtitleAt{0.0f, -300.0f};
constexpr engine::Vector2 kSubtitle{800.0f, 70.0f};
// The place of the top skill. The buy button lies 90 to the left, at x 470, and the use button
// ends at x 605, inside the layout's edge at 640.
constexpr engine::Vector2 kSkillAt{560.0f, 200.0f};
// Rows are 90 high, which leaves 20 between them. The five rows stand at y 200, 90, -20, -130 and
// -240, so a sixth at -350 would run off the bottom edge at -360.
constexpr float kSkillGap = 110.0f;
constexpr engine::Vector2 kSkillUse{90.0f, 90.0f};
constexpr engine::Vector2 kSkillBuyAt{-90.0f, 0.0f};
constexpr engine::Vector2 kSkillBuy{80.0f, 60.0f};
constexpr engine::Vector2 kCommandAt{0.0f, 200.0f};
constexpr engine::Vector2 kHintAt{0.0f, -120.0f};
constexpr engine::Vector2 kHint{800.0f, 70.0f};
constexpr engine::Vector2 kHandAt{60.0f, -240.0f};
constexpr engine::Vector2 kFinger{96.0f, 96.0f};
constexpr int kClockFont = 48;
constexpr int kLabelFont = 36;
constexpr int kPriceFont = 28;
constexpr engine::Color kGrass{0.35f, 0.7f, 0.3f, 1.0f};
constexpr engine::Color kBallColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kFireColour{0.95f, 0.4f, 0.05f, 1.0f};
constexpr engine::Color kKeeperColour{0.9f, 0.2f, 0.25f, 1.0f};
constexpr engine::Color kNetColour{0.9f, 0.9f, 0.9f, 1.0f};

// Makes a coloured box with a collider and no parent. The object is returned so that callers can
// add a tag, a body or their own component.
engine::GameObject* Solid(const std::string& name, engine::Vector3 at, engine::Vector3 size, engine::Color colour) {
    engine::GameObject* object = MeshShape{MeshShape::UnitBox(), colour}.Make(name, nullptr, at, size);
    object->AddComponent<engine::BoxCollider>();
    return object;
}

// A ball: a body of its own that the child's finger presses, drags and releases, that the keeper
// catches.
engine::ObjectTemplate BallTemplate(const std::string& name, engine::Color colour, float kick) {
    // The maker takes its values by copy because it can run after this function has returned, when
    // references to the parameters would dangle.
    return engine::ObjectTemplate::FindOrRegister("SoccerGame/" + name, [name, colour, kick] {
        engine::GameObject* ball =
            MeshShape{MeshShape::UnitSphere(), colour}.Make(name, nullptr, {}, {kBall, kBall, kBall});
        ball->AddComponent<engine::SphereCollider>();
        ball->AddComponent<engine::Rigidbody>();
        // The force is the one thing besides name and colour that differs: 1 for the plain ball,
        // 1.6 for the fire ball.
        ball->AddComponent<SoccerGame::Ball>()->kickForce = kick;
        ball->AddComponent<SoccerGame::Stick>();
        return ball;
    });
}

// A playing character as the playroom shows it, with the body its closet files name, so that its
// sport outfit dresses it.
Assets::ClosetRoom::CostumeManage* Character(CharacterType type) {
    engine::GameObject* character = engine::GameObject::Create(Zerezore3V::CharacterName(type));
    character->transform()->position(kCharacterAt);
    character->transform()->localScale({kCharacterScale, kCharacterScale, kCharacterScale});
    Zerezore3V::CharacterFigure::Build(type, character->transform());
    auto* closet = character->AddComponent<Assets::ClosetRoom::CostumeManage>();
    // Tells the closet whose outfit to load, and must be set before the manager's Awake asks it
    // for the sport costume.
    closet->m_character = type;
    return closet;
}

// Lays out the camera, ground, goal, net, limits, both characters and the aim line, filling the
// manager's and keeper's references on the way. The goal is returned because the timer and the
// score label are attached to it later.
SoccerGame::Goal* BuildPitch(SoccerGame::SoccerGameManager& manager, SoccerGame::GoalKeeper& keeper) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    eye->transform()->position(kCamera);
    eye->transform()->LookAt(kCameraLooks);
    eye->AddComponent<engine::Camera>();
    Solid("Ground", kGroundAt, kGroundSize, kGrass)->tag("Ground");

    engine::GameObject* mouth = engine::GameObject::Create("GoalMouth");
    mouth->transform()->position(kGoalAt);
    auto* trigger = mouth->AddComponent<engine::BoxCollider>();
    trigger->size(kGoalSize);
    // A trigger reports the ball without stopping it, so the ball flies on into the net; a solid
    // box here would bounce it back.
    trigger->isTrigger(true);
    auto* goal = mouth->AddComponent<SoccerGame::Goal>();
    engine::GameObject* net = Solid("Net", kNetAt, kNetSize, kNetColour);
    net->AddComponent<Net>()->sfxNet = Sound("SFX/slide");

    engine::GameObject* spot = engine::GameObject::Create("SpawnPoint");
    spot->transform()->position(kSpot);
    manager.spawnPlaceholder = spot;
    for (const float side : {-kLimit, kLimit}) {
        engine::GameObject* limit = engine::GameObject::Create(side < 0.0f ? "LimitLeft" : "LimitRight");
        // The markers take their height and depth from the keeper's place, so only x sets a limit
        // apart from it.
        limit->transform()->position({side, kKeeperAt.y, kKeeperAt.z});
        (side < 0.0f ? keeper.limitLeft : keeper.limitRight) = limit;
    }
    // Done while the manager's holder is still inactive, so the costume templates are registered
    // before Awake loads an outfit.
    Assets::ClosetRoom::CostumeTemplates::Register();
    manager.pira_costumeManage = Character(CharacterType::Pira);
    manager.dovo_costumeManage = Character(CharacterType::Dovo);
    // The order matters: the manager's Awake shows index 0 for Pira and 1 for Dovo.
    manager.characters = {manager.pira_costumeManage->gameObject(), manager.dovo_costumeManage->gameObject()};
    engine::GameObject* line = engine::GameObject::Create("AimLine");
    // The right side of an assignment is evaluated first, so the LineRenderer is already on the
    // object when DrawLine is added.
    line->AddComponent<DrawLine>()->lineRen = line->AddComponent<engine::LineRenderer>();
    return goal;
}

engine::GameObject* BuildKeeper() {
    engine::GameObject* keeper = Solid("GoalKeeper", kKeeperAt, kKeeperSize, kKeeperColour);
    keeper->tag("Monster");
    auto* body = keeper->AddComponent<engine::Rigidbody>();
    // A kinematic body is moved by code alone: a shot that hits the keeper does not push it, yet
    // the ball still collides with it.
    body->isKinematic(true);
    body->useGravity(false);
    auto* component = keeper->AddComponent<SoccerGame::GoalKeeper>();
    // These are the names the keeper passes to Animate, such as Idle, MoveLeft and Happy, so
    // renaming a state means changing both places.
    component->charAnimation =
        GameParts::AddStateAnimator(keeper, {"Idle", "Celebrate", "MoveLeft", "MoveRight", "SaveLeft", "SaveRight",
                                             "JumpSaveLeft", "JumpSaveRight", "Happy", "Dance1", "Dance2"});
    // This particle system does double duty: BuildSkills fetches it from the keeper again as the
    // smoke of the scale skill.
    component->musicFX = keeper->AddComponent<engine::ParticleSystem>();
    component->confuseSFX = Sound("SFX/wrong");
    component->moveSFX = Sound("SFX/slide");
    component->slideSFX = Sound("SFX/pop");
    component->jumpSFX = Sound("SFX/select");
    return keeper;
}

// A skill's button pair: the use button with the skill's picture and, left of it, the buy button
// with the price.
template <typename Skill>
Skill* SkillButtons(const std::string& name, engine::Transform* column, int row, const std::string& icon,
                    std::int32_t price, SoccerGame::SoccerGameManager& manager, CoolDownTimer& clock) {
    // Each row hangs below the column's top by a multiple of the gap; row 3, for example, sits at
    // y -330.
    engine::RectTransform* entry =
        QuorUI::MakeRect(name, column, QuorUI::At({0.0f, -kSkillGap * static_cast<float>(row)}, kSkillUse));
    engine::Button* use = QuorUI::MakeButton("Use", entry, QuorUI::Fill());
    // The cast is unchecked and relies on MakeButton giving the button an Image as its target
    // graphic.
    static_cast<engine::Image*>(use->targetGraphic())->sprite(Picture("UI/Panels/Round"));
    engine::Image* picture = QuorUI::MakeImage("Icon", use->transform(), QuorUI::Fill());
    picture->sprite(Picture("Scenes/Games/Soccer/Skills/" + icon));
    // The picture covers the whole button, so it must let presses through to the button beneath.
    picture->raycastTarget(false);
    engine::Button* buy = QuorUI::MakeButton("Buy", entry, QuorUI::At(kSkillBuyAt, kSkillBuy));
    static_cast<engine::Image*>(buy->targetGraphic())->sprite(Picture("UI/Button"));
    GameParts::AddStateAnimator(buy->gameObject(), {"Idle", "BuyAnimation"});
    engine::Text* priceLabel = QuorUI::MakeCentredLabel("Price", buy->transform(), QuorUI::Fill(), kPriceFont);
    priceLabel->color(engine::Color::black());
    // The skill sits on the entry that holds both buttons, not on a button, so its transform is
    // the parent for extras such as the slow skill's amount label.
    auto* skill = entry->gameObject()->AddComponent<Skill>();
    skill->price = price;
    skill->textPrice = priceLabel;
    skill->coinIcon = CoinPicture("SoccerGame", "BuyCoin");
    skill->btnMng = use->gameObject()->AddComponent<ButtonManager>();
    // The same clock is handed to each skill, so the five share a single cool-down timer.
    skill->coolDownTimer = &clock;
    // Made after the two buttons, so it is drawn over the use button it fills.
    skill->groupCD = QuorUI::MakeRect("CoolDown", entry, QuorUI::Fill());
    skill->skillBtn = use;
    skill->buyBtn = buy;
    skill->iconSkill = picture;
    skill->manager = &manager;
    return skill;
}

// Creates the five skills and gives each its own extras, then hands the same five to the manager,
// the keeper and the player manager. The tutorial must exist already, because the speed skill and
// the practice refer to each other.
void BuildSkills(engine::Transform* root, SoccerGame::SoccerGameManager& manager, SoccerGame::GoalKeeper& keeper,
                 SoccerGame::PlayerManager& players, SoccerTutorial& tutorial) {
    CoolDownTimer* clock = SkillSceneParts::CoolDownClock(root, manager, kSkillUse, kPriceFont);
    engine::RectTransform* column = SkillSceneParts::SkillColumn(root, kSkillAt, kSkillUse, tutorial);
    // The numbers are the row from the top and the price: bait stands in row 0 and costs 2, the
    // scale skill in row 3 costs 4.
    auto* bait = SkillButtons<Bait>("Bait", column, 0, "bait", 2, manager, *clock);
    auto* speed = SkillButtons<BallSpeedUp>("SpeedUp", column, 1, "fire", 3, manager, *clock);
    auto* blind = SkillButtons<Blind>("Blind", column, 2, "glasses", 3, manager, *clock);
    auto* scale = SkillButtons<ScaleDown>("ScaleDown", column, 3, "small", 4, manager, *clock);
    auto* slow = SkillButtons<SlowDown>("SlowDown", column, 4, "slow", 2, manager, *clock);
    speed->speed = kFireBallSpeed;
    speed->soccerTutorial = &tutorial;
    // The practice teaches the speed skill, so it gets that skill's use button.
    tutorial.btnUseSkill = speed->skillBtn;
    slow->slow = kSlowKeeper;
    slow->amount = Label("Amount", slow->transform(), {30.0f, -30.0f}, {40.0f, 40.0f}, kPriceFont, "0");
    // Finds the system that BuildKeeper added, so the keeper has to be built before the skills.
    scale->smoke = keeper.GetComponent<engine::ParticleSystem>();
    scale->smokeSFX = Sound("SFX/pop");
    // A child of the keeper, so the hearts move along with it.
    engine::GameObject* hearts = MeshShape{MeshShape::UnitSphere(), {0.9f, 0.35f, 0.5f, 1.0f}}.Make(
        "HeartPoof", keeper.transform(), {0.0f, 1.2f, 0.0f}, {0.3f, 0.3f, 0.3f});
    hearts->SetActive(false);
    bait->heartPoof = hearts;
    // The lure has no parent and stays where it is put, at z 7, in front of the keeper's line at
    // 8.5.
    engine::GameObject* lure =
        MeshShape{MeshShape::UnitSphere(), {1.0f, 0.8f, 0.1f, 1.0f}}.Make("Bait", nullptr, kBaitAt, {0.4f, 0.4f, 0.4f});
    lure->SetActive(false);
    bait->itemBait = lure;
    // The list is laid out by the character type's number: Pira's glasses at 0 and Dovo's at 1.
    // The loop after this one fills the numbers from 2 up to Quibb, so an index by type stays
    // within the list.
    for (const char* type : {"Pira", "Dovo"}) {
        engine::GameObject* glasses = MeshShape{MeshShape::UnitBox(), engine::Color::black()}.Make(
            std::string("Glasses") + type, keeper.transform(), {0.0f, 0.35f, -0.35f}, {0.8f, 0.15f, 0.05f});
        glasses->SetActive(false);
        blind->blackGlassesList.emplace_back(glasses);
    }
    // Every other type plays as Pira and wears Pira's glasses.
    for (int type = 2; type <= static_cast<int>(CharacterType::Quibb); ++type)
        blind->blackGlassesList.push_back(blind->blackGlassesList.front());
    // The three owners keep separate references to the same skills, so a new skill has to be added
    // to each block.
    manager.bait = bait;
    manager.speedUp = speed;
    manager.blind = blind;
    manager.scaleDown = scale;
    manager.slowDown = slow;
    keeper.bait = bait;
    keeper.speedUp = speed;
    keeper.blind = blind;
    keeper.scaleDown = scale;
    keeper.slowDown = slow;
    players.bait = bait;
    players.speedUp = speed;
    players.blind = blind;
    players.scaleDown = scale;
    players.slowDown = slow;
    // The slow skill's amount label is the one count wired here. The other four stay empty, and
    // SetupChildrenData passes over them.
    players.slowDownText = slow->amount;
}

// The guided practice's object, below the skills so that its blocker leaves them to the finger.
SoccerTutorial& BuildTutorial(engine::Transform* root, SoccerGame::SoccerGameManager& manager,
                              SoccerGame::Timer& timer) {
    engine::RectTransform* holder = QuorUI::MakeRect("Tutorial", root, QuorUI::Fill());
    // Hidden until StartTutorial shows it; the blocker switched on below stays unseen as long as
    // its parent is inactive.
    holder->gameObject()->SetActive(false);
    manager.tutorial = holder->gameObject();
    auto* tutorial = holder->gameObject()->AddComponent<SoccerTutorial>();
    manager.soccerTutorial = tutorial;
    tutorial->timer = &timer;
    // The pointing finger comes out at x 380, y 90: level with row 1, the speed skill, and just
    // left of its buy button, which begins at x 430. Moving the skill column moves the finger with
    // it.
    SkillSceneParts::TutorialParts(*tutorial, {.command = "Shoot the ball",
                                               .finger = "UI/Icons/finger",
                                               .commandAt = kCommandAt,
                                               .hintAt = kHintAt,
                                               .hint = kHint,
                                               .font = kLabelFont,
                                               .handAt = kHandAt,
                                               .hand = kFinger,
                                               .pointAt = {kSkillAt.x - 180.0f, kSkillAt.y - kSkillGap},
                                               .point = kFinger});
    // The blocker stands over the rest of the screen for the whole practice.
    tutorial->blocker->SetActive(true);
    return *tutorial;
}

// Builds the interface from back to front, since later siblings are drawn over earlier ones and
// take presses first. Changing the order of these calls therefore changes what covers what.
void BuildCanvas(SoccerGame::SoccerGameManager& manager, SoccerGame::Timer& timer, SoccerGame::Goal& goal,
                 SoccerGame::PlayerManager& players, SoccerGame::GoalKeeper& keeper) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("SoccerCanvas", 0, SkillSceneParts::kLayout);
    engine::Transform* root = canvas->transform();
    // Has no size and shows nothing; it is there to carry its tag.
    engine::RectTransform* respawn = QuorUI::MakeRect("Respawn", root, QuorUI::At({}, {0.0f, 0.0f}));
    respawn->gameObject()->tag("Respawn");

    SkillSceneParts::Clock(root, timer);

    engine::RectTransform* score = QuorUI::MakeRect("GroupScore", root, QuorUI::At(kScoreAt, kScore));
    goal.textScore = Label("Score", score, {}, kScore, kClockFont, "0");
    goal.anim = GameParts::AddStateAnimator(goal.textScore->gameObject(), {"Idle", "ScaleUp-Down"});
    // The effect is added to the goal mouth in the pitch, not to the canvas, so it plays where the
    // ball went in.
    goal.goalFX = goal.gameObject()->AddComponent<engine::ParticleSystem>();
    // In school mode the manager's Start moves this group to another height, and hides the coin
    // panel set below.
    manager.groupScore = score;

    const SkillSceneParts::Balance balance = SkillSceneParts::BalancePanel(root);
    manager.coinImage = balance.coin;
    players.currentCoin = balance.label;
    manager.coinPanel = balance.panel;
    manager.coinGroup = balance.panel->transform();
    manager.coinTemplate = CoinPicture("SoccerGame", "FlyingCoin");

    engine::Text* subtitle = Label("Subtitle", root, kSubtitleAt, kSubtitle, kLabelFont);
    // RandomVoice shows the subtitle for the length of a comment and hides it again.
    subtitle->gameObject()->SetActive(false);
    manager.textSubtitle = subtitle;

    // Made before the skills, both to lie beneath them and because BuildSkills needs it.
    SoccerTutorial& tutorial = BuildTutorial(root, manager, timer);
    engine::GameObject* blocker = Panel("SkillBlocker", root);
    manager.skillBlocker = blocker;
    BuildSkills(root, manager, keeper, players, tutorial);
    // The blocker covers the skills while a shot flies.
    blocker->transform()->SetAsLastSibling();

    // The countdown and the time-up panel are made after the blocker was moved to the end, so they
    // lie above it.
    timer.countdownStartWexa = SkillSceneParts::Countdown(root, timer);
    SkillSceneParts::TimeUp(root, timer);
}

void SetVoices(SoccerGame::SoccerGameManager& manager) {
    // Voice and text are paired by position: the clip at index 2 goes with the text at index 2. A
    // clip added here needs a text at the same place and a change to the length constants in
    // SoccerGameManager.cpp.
    manager.goalVoiceList = {Sound("SFX/praise_perfect"), Sound("SFX/praise_good"), Sound("SFX/celebrate"),
                             Sound("SFX/success"), Sound("SFX/praise_normal")};
    manager.goalVoiceListChinese = {Sound("SFX/praise_perfect"), Sound("SFX/praise_good"), Sound("SFX/celebrate")};
    manager.outVoiceList = {Sound("SFX/praise_try"), Sound("SFX/fail")};
    // Misses use the same clips in both languages; only the texts differ.
    manager.outVoiceListChinese = manager.outVoiceList;
    // These are keys for Translate, whereas the Chinese lists hold the finished sentences.
    manager.goalList = {"soccer_goal_1", "soccer_goal_2", "soccer_goal_3", "soccer_goal_4", "soccer_goal_5"};
    manager.goalListChinese = {"进球了！", "好球！", "太棒了！"};
    manager.outList = {"soccer_miss_1", "soccer_miss_2"};
    manager.outListChinese = {"差一点！", "被守门员扑出了！"};
    manager.bgMusic = Sound("BGM/bgm_play");
    manager.whistle = Sound("SFX/select");
    manager.kickSFX = Sound("SFX/pop");
    manager.kickFireBallSFX = Sound("SFX/success");
    manager.goalSFX = Sound("SFX/celebrate");
    manager.clickBtnSFX = Sound("SFX/click");
    manager.piraSFX = Sound("SFX/ok");
    manager.coinSFX = Sound("SFX/coin");
}

} // namespace

void Build(engine::Scene) {
    engine::GameObject* holder = engine::GameObject::Create("SoccerGameManager");
    // Switched off before any component is added, because the manager's Awake makes the first ball
    // at once and needs the spawn point and the ball template that are set further down.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<SoccerGame::SoccerGameManager>();
    auto* timer = holder->AddComponent<SoccerGame::Timer>();
    auto* players = holder->AddComponent<SoccerGame::PlayerManager>();
    // The keeper comes first, since the pitch writes its limits into it and the skills attach
    // glasses and hearts to it.
    engine::GameObject* keeperObject = BuildKeeper();
    auto* keeper = keeperObject->GetComponent<SoccerGame::GoalKeeper>();
    keeper->timer = timer;
    SoccerGame::Goal* goal = BuildPitch(*manager, *keeper);
    goal->time = timer;
    BuildCanvas(*manager, *timer, *goal, *players, *keeper);
    SetVoices(*manager);

    // Net sounds for objects called "Ball(Clone)" and "FireBall(Clone)", so these two template
    // names must stay in step with it.
    manager->spawnObj = BallTemplate("Ball", kBallColour, 1.0f);
    manager->fireBall = BallTemplate("FireBall", kFireColour, kFireBallSpeed);
    manager->newSpawnDuration = kNextBall;
    manager->playerManager = players;
    manager->time = timer;
    timer->manager = manager;
    timer->playerManager = players;
    timer->goal = goal;
    timer->countdownTime = kCountdown;
    // The cast drops any fraction, so the match length should be a whole number of seconds.
    timer->Duration = static_cast<std::int32_t>(kMatchSeconds);
    players->manager = manager;
    // Last of all, with the references in place, the holder wakes and the game begins.
    holder->SetActive(true);
}

GameModule Module() {
    GameModule module;
    // The same text as the manager's kQuestCode.
    module.name = "SOCCER_GAME";
    // Taken from the enum, so the scene's name follows the enumerator if that is renamed.
    module.scene = engine::EnumName(SceneName::SoccerGame);
    module.build = &Build;
    return module;
}

} // namespace SoccerScene
