/*
 * Builds in code the objects that a jewel-skill scene needs and wires them into the components
 * that use them. The builders for the clock, the tutorial and the cool-down fill the fields of the
 * component they are given or create. They return just what the caller still has to place or keep,
 * such as the Chinese start sign or the skill column. Parts that appear later in the game are made
 * inactive, and whoever runs the scene has to switch them on.
 */
#include "playroom/games/frame/SkillSceneParts.h"
#include "playroom/games/frame/CoolDownTimer.h"
#include "playroom/games/frame/MatchClock.h"
#include "playroom/games/frame/SkillCoolDownHost.h"
#include "playroom/games/frame/SkillTutorial.h"

#include "activities/tracing/playroomgames/GameParts.h"
#include "learning/rewards/ResultParticleManage.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace SkillSceneParts {
namespace {

// Shared by the full-screen panels and the cool-down fill.
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Vector2 kCoin{48.0f, 48.0f};
constexpr engine::Vector2 kClockAt{0.0f, 310.0f};
constexpr engine::Vector2 kClock{160.0f, 80.0f};
constexpr engine::Vector2 kBalanceAt{-520.0f, 310.0f};
constexpr engine::Vector2 kBalance{200.0f, 70.0f};
// The numbers and both start signs use this place and size, so one takes the spot of the other.
constexpr engine::Vector2 kCountAt{0.0f, 60.0f};
constexpr engine::Vector2 kCount{220.0f, 220.0f};
constexpr engine::Vector2 kPanel{560.0f, 320.0f};
constexpr int kClockFont = 48;
constexpr int kLabelFont = 36;

engine::Image* HiddenPicture(const std::string& name, engine::Transform* root) {
    engine::Image* image = QuorUI::MakeImage(name, root, QuorUI::At(kCountAt, kCount));
    // The picture lies over the middle of the screen, so it must not catch touches meant for what
    // is below.
    image->raycastTarget(false);
    image->gameObject()->SetActive(false);
    return image;
}

} // namespace

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(name);
}

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/" + name);
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    int font, const std::string& text) {
    engine::Text* label = QuorUI::MakeCentredLabel(name, parent, QuorUI::At(at, size), font, text);
    label->color(engine::Color::white());
    return label;
}

// Covers the whole of its parent and starts inactive. Callers hang content on the returned object,
// which therefore stays hidden until the panel is shown.
engine::GameObject* Panel(const std::string& name, engine::Transform* root) {
    engine::Image* panel = QuorUI::MakeImage(name, root, QuorUI::Fill());
    panel->color(kDim);
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

engine::ObjectTemplate CoinPicture(const std::string& game, const std::string& name) {
    // The key carries the game's name, so two games can use the same coin name for separate
    // templates. `name` is captured by value because the builder may outlast this call.
    return engine::ObjectTemplate::FindOrRegister(game + "/" + name, [name] {
        // Made without a parent, as it is a template; a copy gets its parent when it is
        // instantiated.
        engine::Image* coin = QuorUI::MakeImage(name, nullptr, QuorUI::At({}, kCoin));
        coin->sprite(Picture("UI/Icons/coin"));
        coin->raycastTarget(false);
        return coin->gameObject();
    });
}

void Clock(engine::Transform* root, MatchClock& clock) {
    engine::Image* fill = QuorUI::MakeImage("ClockFill", root, QuorUI::At(kClockAt, kClock));
    fill->sprite(Picture("UI/Panels/Round"));
    fill->type(engine::Image::Type::Filled);
    fill->raycastTarget(false);
    clock.uiFill = fill;
    // Made after the fill at the same place and size, so the text lies over it. "01:00" agrees
    // with the clock's default Duration of 60 seconds.
    clock.uiText = Label("Clock", root, kClockAt, kClock, kClockFont, "01:00");
}

// Fills the count-down fields of the clock. It is meant to run once for a clock, because the
// number pictures are appended to the list.
engine::GameObject* Countdown(engine::Transform* root, MatchClock& clock) {
    // The dimming panel is made first so that the numbers and signs lie above it.
    clock.alpha = Panel("Dim", root);
    clock.countDownDisplayNumber = HiddenPicture("CountNumber", root);
    // The order fixes the index: picture "1" is at 0 and "3" at 2, so number n is found at n - 1.
    // The three pictures fit the default countdownTime of 3.
    for (const char* n : {"1", "2", "3"})
        clock.countdownImgNumber.push_back(Picture(std::string("Scenes/Games/Soccer/Count/") + n));
    // Has to follow the loop, or the copy would be empty. Both lists then share the same sprites.
    clock.countdownImgNumberChinese = clock.countdownImgNumber;
    clock.countdownwDisplayStart = HiddenPicture("StartSign", root);
    clock.countdownImgstart = Picture("Scenes/Games/Soccer/Count/go");
    engine::Text* chinese = Label("StartSignChinese", root, kCountAt, kCount, kClockFont, "开始");
    chinese->gameObject()->SetActive(false);
    // Handed back because MatchClock has no field for it; the clock asks its game for the sign
    // through StartSignChinese().
    return chinese->gameObject();
}

// The text and the reward panel are children of the time-up panel, so nothing of them shows before
// that panel is active. The reward panel is switched off on its own as well and needs a second
// step to appear.
void TimeUp(engine::Transform* root, MatchClock& clock) {
    engine::GameObject* timeUp = Panel("TimeUpPanel", root);
    clock.timeupPanel = timeUp;
    engine::Text* timeUpText = Label("TimeUpText", timeUp->transform(), {}, kPanel, kClockFont, "00:00");
    // The animator gets just these states, so code that plays one must use the same names.
    clock.textTimeup = GameParts::AddStateAnimator(timeUpText->gameObject(), {"Idle", "TimeUp"});
    engine::Image* reward = QuorUI::MakeImage("RewardPanel", timeUp->transform(), QuorUI::At({}, kPanel));
    reward->sprite(Picture("UI/Panels/Round"));
    // Goals and coins sit 200 apart and are 160 wide, which leaves 40 between them.
    clock.goalCountText = Label("Goals", reward->transform(), {-100.0f, 0.0f}, {160.0f, 90.0f}, kClockFont);
    clock.totalCoinText = Label("Coins", reward->transform(), {100.0f, 0.0f}, {160.0f, 90.0f}, kClockFont);
    reward->gameObject()->SetActive(false);
    clock.panelCompareReward = reward->gameObject();
    engine::GameObject* coins = engine::Object::Instantiate(ResultParticleManage::Template());
    // The search includes inactive children. The field is null when no copy was made or it lacks
    // the component, so users of it have to check.
    clock.resultParticleManage = coins ? coins->GetComponentInChildren<ResultParticleManage>(true) : nullptr;
}

// Returns the parts instead of storing them, as the balance belongs to no component known here.
Balance BalancePanel(engine::Transform* root) {
    engine::Image* balance = QuorUI::MakeImage("CoinPanel", root, QuorUI::At(kBalanceAt, kBalance));
    balance->sprite(Picture("UI/Panels/Round"));
    // The coin and the label are 100 apart; half their widths, 28 and 60, leave a gap of 12.
    engine::Image* coin = QuorUI::MakeImage("Coin", balance->transform(), QuorUI::At({-70.0f, 0.0f}, {56.0f, 56.0f}));
    coin->sprite(Picture("UI/Icons/coin"));
    return {.panel = balance->gameObject(),
            .coin = GameParts::AddStateAnimator(coin->gameObject(), {"Idle", "ScaleUp-Down"}),
            .label = Label("Balance", balance->transform(), {30.0f, 0.0f}, {120.0f, 60.0f}, kLabelFont, "0")};
}

// Makes the clock that covers a skill button while it cools down. The host is kept as a plain
// pointer, so it must outlive the clock.
CoolDownTimer* CoolDownClock(engine::Transform* root, SkillCoolDownHost& host, engine::Vector2 button, int font) {
    // Starts with no size and so covers nothing. The text below is given the button's size
    // directly, so its room does not hang on the fill's.
    engine::Image* fill = QuorUI::MakeImage("CoolDownClock", root, QuorUI::At({}, {0.0f, 0.0f}));
    fill->color(kDim);
    fill->type(engine::Image::Type::Filled);
    fill->raycastTarget(false);
    // The fields are set after the component has been added, so code that runs during AddComponent
    // would find them unset.
    auto* clock = fill->gameObject()->AddComponent<CoolDownTimer>();
    clock->uiFill = fill;
    clock->uiText = Label("Text", fill->transform(), {}, button, font);
    clock->countDown1 = Sound("SFX/click");
    clock->countDown2 = Sound("SFX/ok");
    clock->manager = &host;
    clock->objCanvas = root->gameObject();
    return clock;
}

// Returns the column, which is the parent for the skill buttons; the panel around it can be
// reached through tutorial.skillPanel.
engine::RectTransform* SkillColumn(engine::Transform* root, engine::Vector2 at, engine::Vector2 button,
                                   SkillTutorial& tutorial) {
    // The panel has the size of one button, and the column fills it as the content that scrolls.
    engine::RectTransform* panel = QuorUI::MakeRect("SkillPanel", root, QuorUI::At(at, button));
    engine::RectTransform* column = QuorUI::MakeRect("Skills", panel, QuorUI::Fill());
    auto* scroll = panel->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content(column);
    // Switches off sideways movement, so the column scrolls up and down.
    scroll->horizontal(false);
    tutorial.skillPanel = scroll;
    return column;
}

// Everything hangs under the tutorial's own transform, so it is shown, hidden and destroyed with
// it. The command label and the first hand are left active, while the panels, the skill hint and
// the second finger wait to be shown.
engine::GameObject* TutorialParts(SkillTutorial& tutorial, const TutorialLook& look) {
    engine::Transform* holder = tutorial.transform();
    tutorial.alphaPanel = Panel("Alpha", holder);
    engine::GameObject* blocker = Panel("Blocker", holder);
    // Overrides the dim colour of Panel: the blocker spans the same area without darkening it.
    blocker->GetComponent<engine::Image>()->color(engine::Color::clear());
    tutorial.blocker = blocker;
    tutorial.textCommand = Label("Command", holder, look.commandAt, look.hint, look.font, look.command);
    // Gets no text here; what it says has to be set before it is shown.
    engine::Text* skillHint = Label("BuySkill", holder, look.hintAt, look.hint, look.font);
    skillHint->gameObject()->SetActive(false);
    tutorial.textBuySkill = skillHint;
    engine::Image* hand = QuorUI::MakeImage("Step-1", holder, QuorUI::At(look.handAt, look.hand));
    hand->sprite(Picture(look.finger));
    hand->raycastTarget(false);
    // The tutorial keeps only the animator of the first hand, which is why its object is returned
    // to the caller.
    tutorial.step1Anim = GameParts::AddStateAnimator(hand->gameObject(), {"Idle", "FingerAnimation"});
    engine::Image* point = QuorUI::MakeImage("FingerStep3", holder, QuorUI::At(look.pointAt, look.point));
    point->sprite(Picture(look.finger));
    // Both fingers point at things the player has to touch, so they must let touches through.
    point->raycastTarget(false);
    point->gameObject()->SetActive(false);
    tutorial.fingerStep3 = point->gameObject();
    return hand->gameObject();
}

} // namespace SkillSceneParts
