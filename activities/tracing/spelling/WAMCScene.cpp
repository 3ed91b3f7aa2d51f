/*
 * Builds the whole board of the word card game in code and describes it as a module. Build makes
 * the canvas and background, then the manager with its labels, the timer and six cards, and wires
 * them to each other. The word label and the timer are created before the cards because every card
 * holds both. The manager's object stays inactive until its fields are filled, and switching it on
 * is the last step.
 */
#include "activities/tracing/spelling/WAMCScene.h"

#include "activities/tracing/spelling/MoleCard.h"
#include "activities/tracing/spelling/WAMCGameManager.h"
#include "activities/tracing/spelling/WAMCTimer.h"

#include "activities/frame/CardGameScene.h"
#include "activities/tracing/playroomgames/GameParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace WAMCScene {
namespace {

// The board on the 1280 x 720 layout: the word on top, the timer under it,
// the score and the reward count in the top corners, two rows of three holes.
constexpr QuorUI::RectLayout kWord = QuorUI::At({0.0f, 300.0f}, {600.0f, 90.0f});
// Reaches from 200 to 250 in height, just under the word, whose lower edge is at 255.
constexpr QuorUI::RectLayout kTimer = QuorUI::At({0.0f, 225.0f}, {320.0f, 50.0f});
constexpr QuorUI::RectLayout kScore = QuorUI::At({-520.0f, 300.0f}, {200.0f, 80.0f});
constexpr QuorUI::RectLayout kReward = QuorUI::At({520.0f, 300.0f}, {200.0f, 80.0f});
constexpr QuorUI::RectLayout kRewardIcon = QuorUI::At({-60.0f, 0.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kRewardText = QuorUI::At({40.0f, 0.0f}, {120.0f, 80.0f});
constexpr QuorUI::RectLayout kTimeUpText = QuorUI::At({0.0f, 0.0f}, {700.0f, 160.0f});
constexpr engine::Vector2 kHoleSize{280.0f, 240.0f};
// Columns are 400 apart and rows 280, so holes of 280 by 240 leave gaps of 120 and 40. The upper
// row ends at 180, below the timer, and the lower at -340, inside the screen's -360.
constexpr std::array<engine::Vector2, 6> kHoles{
    {{-400.0f, 60.0f}, {0.0f, 60.0f}, {400.0f, 60.0f}, {-400.0f, -220.0f}, {0.0f, -220.0f}, {400.0f, -220.0f}}};
// Smaller than the hole, so a raised card leaves 40 units free at each side and 20 above and
// below.
constexpr engine::Vector2 kCardSize{200.0f, 200.0f};
// A card is down 150 units under its hole's centre and up at the centre.
constexpr engine::Vector2 kDig{0.0f, -150.0f};
// Both positions are relative to the hole, so one pair serves all six cards.
constexpr engine::Vector2 kPoke{0.0f, 0.0f};
constexpr float kDigDelay = 0.5f;
constexpr float kRise = 0.25f;
constexpr float kLongestStay = 3.0f;
constexpr std::int32_t kWords = 10;
constexpr std::int32_t kSeconds = 60;
constexpr std::int32_t kSlowerAfter = 6; // right taps after which the cards stay shorter
constexpr float kShorterStay = 2.5f;
// The manager compares this with a draw from 1 to 10, so both outcomes occur only for values from
// 2 to 10: at 1 no card is a distractor, and at 11 each draw goes that way.
constexpr std::int32_t kDistractorThreshold = 8;
constexpr int kWordFont = 56;
constexpr int kTimeUpFont = 96;
constexpr engine::Color kHole{0.35f, 0.25f, 0.15f, 1.0f};
constexpr engine::Color kBackground{0.55f, 0.8f, 0.45f, 1.0f};
// Alpha zero, so the cover does not change how the card looks.
constexpr engine::Color kCovered{0.0f, 0.0f, 0.0f, 0.0f};
constexpr const char* kIntroduction = "Tap the picture of the word you hear!";

// The name is given without its folder: "correct" loads Sounds/SFX/correct.
std::shared_ptr<engine::AudioClip> BuiltInSound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/SFX/" + name);
}

WAMCTimer* BuildTimer(engine::Transform* root) {
    engine::RectTransform* holder = QuorUI::MakeRect("Timer", root, kTimer);
    auto* timer = holder->gameObject()->AddComponent<WAMCTimer>();
    engine::Image* fill = QuorUI::MakeImage("Fill", holder, QuorUI::Fill());
    // The fill amount that the timer sets each second shows only on an image of the filled type.
    fill->type(engine::Image::Type::Filled);
    fill->raycastTarget(false);
    timer->uiFill = fill;
    timer->uiText = QuorUI::MakeCentredLabel("Time", holder, QuorUI::Fill(), 36);
    // Sets the starting time and also the full length of the bar, which is drawn as remaining time
    // over Duration.
    timer->Duration = kSeconds;
    timer->whistleSFX = BuiltInSound("celebrate");
    engine::RectTransform* panel = QuorUI::MakeRect("TimeUpPanel", root, QuorUI::Fill());
    engine::Text* timeUp = QuorUI::MakeCentredLabel("TextTimeup", panel, kTimeUpText, kTimeUpFont);
    timeUp->text("Time's up!");
    // The state name has to match the one the timer plays in OnEnd.
    timer->textTimeup = GameParts::AddStateAnimator(timeUp->gameObject(), {"Idle", "TextDown"});
    timer->timeupPanel = panel->gameObject();
    // Hidden until OnEnd switches it on; the text sits inside the panel and appears with it.
    panel->gameObject()->SetActive(false);
    return timer;
}

// The index picks the hole's position, so it must stay below the size of kHoles.
MoleCard* BuildCard(int i, engine::Transform* root, WAMCTimer* timer, engine::Text* answer) {
    engine::Image* hole = QuorUI::MakeImage("Hole" + std::to_string(i), root, QuorUI::At(kHoles[i], kHoleSize));
    hole->color(kHole);
    hole->raycastTarget(false);
    // A child of the hole, placed at the lowered position so that the card begins down.
    engine::RectTransform* rect = QuorUI::MakeRect("MoleCard", hole->transform(), QuorUI::At(kDig, kCardSize));
    auto* card = rect->gameObject()->AddComponent<MoleCard>();
    engine::Button* picture = QuorUI::MakeButton("Picture", rect, QuorUI::Fill());
    // Made after the picture under the same parent, so it lies on top of the button. Unlike the
    // hole and the background, it does not have its raycast target switched off.
    engine::Image* cover = QuorUI::MakeImage("Blocker", rect, QuorUI::Fill());
    cover->color(kCovered);
    card->imgObjCard = picture->gameObject();
    card->cardBtn = picture;
    card->blocker = cover->gameObject();
    card->timer = timer;
    // This is the label the manager writes each word to, so the card has the current word at hand
    // without being told of a change.
    card->answer = answer;
    card->digDelay = kDigDelay;
    card->dig = kDig;
    card->poke = kPoke;
    card->speedDuration = kRise;
    // The opening value; once the level is reached, the manager calls Freeze on each card with its
    // own shorter one.
    card->freezeDuration = kLongestStay;
    card->moleCorrect = CardGameScene::PlainSprite({0.3f, 0.85f, 0.3f, 1.0f});
    card->moleInCorrect = CardGameScene::PlainSprite({0.9f, 0.3f, 0.3f, 1.0f});
    card->correctSFX = BuiltInSound("correct");
    card->inCorrectSFX = BuiltInSound("wrong");
    card->popupSFX = BuiltInSound("pop");
    return card;
}

} // namespace

void Build(engine::Scene) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("WAMCCanvas", 0);
    engine::Transform* root = canvas->transform();
    // The first child of the canvas, so everything made later is drawn over it.
    engine::Image* background = QuorUI::MakeImage("Bg", root, QuorUI::Fill());
    background->color(kBackground);
    background->raycastTarget(false);

    engine::GameObject* holder = engine::GameObject::Create("WAMCGameManager");
    // An active object could wake the manager while its references are still empty; Start needs
    // the cards and the timer to be there when it subscribes.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<WAMCGameManager>();
    manager->Bg = background;
    manager->wordText = QuorUI::MakeCentredLabel("Word", root, kWord, kWordFont);
    manager->textScore = QuorUI::MakeCentredLabel("Score", root, kScore, 48);
    manager->textScore->text("0");
    // PlayScoreAnimation plays this state by name at each right tap, so the two strings must
    // agree.
    manager->animScore = GameParts::AddStateAnimator(manager->textScore->gameObject(), {"Idle", "ScoreAnimation"});
    engine::RectTransform* reward = QuorUI::MakeRect("CoinPanel", root, kReward);
    engine::Image* icon = QuorUI::MakeImage("RewardIcon", reward, kRewardIcon);
    icon->sprite(CardGameScene::PlainSprite({1.0f, 0.8f, 0.1f, 1.0f}));
    manager->textReward = QuorUI::MakeCentredLabel("Reward", reward, kRewardText, 48);
    manager->textReward->text("0");
    manager->coinPanel = reward->gameObject();
    // The icon lies inside the coin panel, and Start hides both in the school edition.
    manager->hideObj = {icon->gameObject()};
    WAMCTimer* timer = BuildTimer(root);
    manager->timer = timer;
    for (int i = 0; i < static_cast<int>(kHoles.size()); ++i)
        manager->moleCard.emplace_back(BuildCard(i, root, timer, manager->wordText.get()));
    manager->amount = kWords;
    manager->level = kSlowerAfter;
    manager->speed = kShorterStay;
    manager->percentOfInCorrect = kDistractorThreshold;
    manager->spriteDefault = CardGameScene::PlainSprite({0.6f, 0.4f, 0.9f, 1.0f});
    manager->SfxStart = BuiltInSound("select");
    manager->bgmDefault = engine::Resources::Load<engine::AudioClip>("Sounds/BGM/bgm_play");
    // Spoken only when no introduction clip has loaded.
    manager->gameData.tts_message = kIntroduction;
    holder->SetActive(true);
}

// Named as the quest tracker knows the game.
GameModule Module() {
    GameModule module;
    // The timer reports the finished game to the quests under this same string, so a change here
    // needs one there.
    module.name = "WRACKAMOLE";
    module.scene = engine::EnumName(SceneName::WrackAMoleCard);
    module.build = &Build;
    return module;
}

} // namespace WAMCScene
