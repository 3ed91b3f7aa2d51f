/*
 * Builds the race's objects in code and hands them to the MovementController through its fields.
 * Build first registers the templates for cards, monsters and bullets and makes the audio player,
 * then sets up the card row in front of the camera, and finally the canvas parts: bubble, guide,
 * replay button, score, click burst and signs. Much of it is left inactive or at zero scale, since
 * showing it is up to the controller. Several lists are matched by position or by name, so their
 * order and spelling matter.
 */
#include "games/quiz/word_walk/WordWalkBoard.h"
#include "games/quiz/word_walk/AnimationEvent.h"
#include "games/quiz/word_walk/AudioPlayer.h"
#include "games/quiz/word_walk/CardController.h"
#include "games/quiz/word_walk/DrawnBox.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/TurnAnimation.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/MeshFilter.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace WordWalkBoard {
namespace {

using namespace WordWalk;

constexpr const char* kCardTemplate = "WordWalk/Card";
constexpr engine::Vector3 kCard{1.0f, 1.0f, 0.05f};
// The cards' row in front of the race camera, low on the screen; a card step of 1.1 row units is
// half a unit here, so that the holder's place of (1 - n) * 0.25 centres n cards.
constexpr engine::Vector3 kRowAt{0.0f, -1.0f, 3.0f};
// For three cards the holder stands at (1 - 3) * 0.25 = -0.5, and steps of 0.5 put the cards at
// -0.5, 0 and 0.5.
constexpr float kRowScale = 0.5f / CardController::kSlotWidth;
constexpr float kTurnSeconds = 0.3f;
constexpr QuorUI::RectLayout kBubble = QuorUI::At({350.0f, 250.0f}, {520.0f, 150.0f});
constexpr QuorUI::RectLayout kQuestionImage = QuorUI::At({-170.0f, 0.0f}, {120.0f, 120.0f});
constexpr QuorUI::RectLayout kQuestionText = QuorUI::At({60.0f, 0.0f}, {320.0f, 120.0f});
constexpr QuorUI::RectLayout kGuide = QuorUI::At({-500.0f, -200.0f}, {120.0f, 120.0f});
// The replay button's place below the top edge; it waits as far above it, out of sight.
constexpr QuorUI::RectLayout kReplay = {
    .anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .position = {80.0f, -80.0f}, .size = {100.0f, 100.0f}};
constexpr QuorUI::RectLayout kScore = QuorUI::At({0.0f, 120.0f}, {200.0f, 80.0f});
constexpr QuorUI::RectLayout kSign = QuorUI::At({0.0f, 40.0f}, {200.0f, 200.0f});
// One spark is made for each offset, so adding an entry here adds an image to the burst.
constexpr engine::Vector2 kBurstOffsets[] = {{0.0f, 0.0f}, {-40.0f, 30.0f}, {40.0f, 25.0f}};
constexpr engine::Vector2 kBurstSize{64.0f, 64.0f};
constexpr const char* kMonsterNames[] = {"Blob", "Spike", "Horn"};
// Matched by index with kMonsterNames, so both lists must stay the same length and in the same
// order: the second size belongs to "Spike".
constexpr engine::Vector3 kMonsterSizes[] = {{0.6f, 0.6f, 0.6f}, {0.5f, 0.9f, 0.5f}, {0.8f, 0.7f, 0.6f}};
constexpr float kMonsterZ = 0.0f;
// The effects in their kinds' order: move, correct, wrong, card, reload, shoot, hit, the end.
constexpr const char* kEffects[] = {"slide", "correct", "wrong", "select", "click", "pop", "ok", "celebrate"};
constexpr int kQuestionSize = 36;
constexpr int kScoreSize = 56;

std::shared_ptr<engine::Sprite> Picture(const char* path) { return engine::Resources::Load<engine::Sprite>(path); }

// Handed out as a shared pointer to const, so many animators can use one controller and none can
// alter it through this pointer.
std::shared_ptr<const engine::AnimatorController> Turns(const char* name, const std::vector<std::string>& turns) {
    return std::make_shared<const engine::AnimatorController>(TurnAnimation(name, turns, kTurnSeconds));
}

// A card: a thin box whose material shows the answer's picture, tagged for the drag's ray.
engine::GameObject* MakeCard() {
    // Static, so the controller is built with the first card and shared by every later one. The
    // four names are the triggers that play a card's turns; a changed spelling here must be
    // matched wherever they are fired.
    static const auto animation = Turns("WordWalkCard", {"IsCorrect", "IsWrong", "OnReset", "OnAttack"});
    engine::GameObject* card = DrawnBox("Card", nullptr, kCard);
    card->tag("Card");
    auto* renderer = card->GetComponent<engine::MeshRenderer>();
    // Given the same size as the drawn box, so the area a ray can hit matches what is seen.
    card->AddComponent<engine::BoxCollider>()->size(kCard);
    card->AddComponent<engine::Animator>()->runtimeAnimatorController(animation);
    // The controller gets the box's own renderer, through which the answer's picture can be put on
    // the material.
    card->AddComponent<CardController>()->imageRenderer = renderer;
    return card;
}

std::shared_ptr<engine::AudioClip> Effect(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/SFX/" + name);
}

// A monster: a box standing on the track, tapped to hear the question again, with its attack and stun turns.
engine::ObjectTemplate MonsterTemplate(int index) {
    // The index is captured by copy, so the maker doesn't depend on this call's argument still
    // existing when it runs.
    return engine::ObjectTemplate::FindOrRegister(std::string("WordWalk/Monster") + kMonsterNames[index], [index] {
        // This static belongs to the one lambda body, so all monster kinds share a single
        // controller, whichever is made first.
        static const auto animation = Turns("WordWalkMonster", {"Attack", "Stun"});
        const engine::Vector3 size = kMonsterSizes[index];
        engine::GameObject* monster = DrawnBox(std::string("Monster") + kMonsterNames[index], nullptr, size);
        monster->tag("Monster");
        // Raised by half its height so that the box rests on the ground: "Spike" is 0.9 tall and
        // has its centre at 0.45.
        monster->transform()->localPosition({0.0f, size.y * 0.5f, kMonsterZ});
        monster->AddComponent<engine::BoxCollider>()->size(size);
        monster->AddComponent<engine::Animator>()->runtimeAnimatorController(animation);
        monster->AddComponent<AnimationEvent>();
        return monster;
    });
}

// A bullet: its loaded, flying and hit looks.
engine::GameObject* MakeBullet() {
    // The three looks are children of an empty parent, so moving the bullet moves them together.
    // All start active; nothing here chooses between them.
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    DrawnBox("Loaded", bullet->transform(), {0.1f, 0.1f, 0.1f});
    DrawnBox("Flying", bullet->transform(), {0.15f, 0.08f, 0.08f});
    DrawnBox("Hit", bullet->transform(), {0.3f, 0.3f, 0.3f});
    return bullet;
}

AudioPlayer* MakeAudio() {
    // Filled before it wakes, which files its effects by kind.
    engine::GameObject* holder = engine::GameObject::Create("AudioPlayer");
    holder->SetActive(false);
    auto* audio = holder->AddComponent<AudioPlayer>();
    // The clips go in by the order of kEffects, and an effect's position is its kind, so a new
    // effect must take the place its kind has.
    for (const char* effect : kEffects) audio->SFXClips.push_back(Effect(effect));
    for (std::size_t i = 0; i < std::size(kMonsterNames); ++i)
        audio->SoundMonsters.push_back({{Effect("pop")}, {Effect("fail")}, {Effect("wrong")}, {Effect("normal")}});
    holder->SetActive(true);
    return audio;
}

engine::Image* Sign(const char* name, engine::Transform* canvas, const char* picture) {
    engine::Image* sign = QuorUI::MakeImage(name, canvas, kSign);
    sign->sprite(Picture(picture));
    // Zero scale hides the sign while its object stays active, so growing the scale is enough to
    // show it.
    sign->transform()->localScale(engine::Vector3::zero());
    // Switched off so that the sign, which lies over the middle of the canvas, doesn't catch taps
    // meant for what is behind it.
    sign->raycastTarget(false);
    return sign;
}

} // namespace

void Build(MovementController& controller, engine::Transform* canvas) {
    controller.CardPrefab = engine::ObjectTemplate::FindOrRegister(kCardTemplate, &MakeCard);
    controller.audioPlayer = MakeAudio();
    // Pushed in kMonsterNames order, the same order as the sound sets made above, so one index
    // fits both lists.
    for (int i = 0; i < static_cast<int>(std::size(kMonsterNames)); ++i)
        controller.Monster.push_back(MonsterTemplate(i));
    controller.MonsterField = engine::GameObject::Create("MonsterField")->transform();
    controller.Bullet = engine::ObjectTemplate::FindOrRegister("WordWalk/Bullet", &MakeBullet);
    controller.TransparencyMaterial = std::make_shared<engine::Material>("Transparent");
    engine::GameObject* row = engine::GameObject::Create("Cards");
    // Parented before its place and scale are set, so those count from the camera and the row
    // follows it. Without a camera the row stays at the scene's root and the same numbers are
    // world values.
    if (controller.MainCamera) row->transform()->SetParent(controller.MainCamera->transform(), false);
    row->transform()->localPosition(kRowAt);
    row->transform()->localScale(engine::Vector3::one() * kRowScale);
    // The whole row waits inactive, which keeps any card put under it out of sight until the row
    // is turned on.
    row->SetActive(false);
    controller.parentCards = row->transform();

    engine::Image* bubble = QuorUI::MakeImage("Bubble", canvas, kBubble);
    bubble->sprite(Picture("Scenes/Games/WordWalk/bubble"));
    bubble->raycastTarget(false);
    controller.Bubble = bubble->rectTransform();
    // The picture and the text are children of the bubble, so their places count from it and they
    // move and scale with it.
    controller.QuestionImage = QuorUI::MakeImage("QuestionImage", bubble->transform(), kQuestionImage);
    controller.QuestionImage->raycastTarget(false);
    controller.QuestionText =
        QuorUI::MakeCentredLabel("QuestionText", bubble->transform(), kQuestionText, kQuestionSize);

    engine::Image* guide = QuorUI::MakeImage("Guide", canvas, kGuide);
    guide->sprite(Picture("Scenes/Games/WordWalk/guide"));
    guide->raycastTarget(false);
    guide->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(
        Turns("WordWalkGuide", {"one", "two", "three", "order", "match"}));
    guide->gameObject()->SetActive(false);
    controller.guide = guide->GetComponent<engine::Animator>();

    engine::Button* replay = QuorUI::MakeButton("ReplayQuestion", canvas, kReplay);
    replay->image()->sprite(Picture("Scenes/Games/WordWalk/replay"));
    // The listener captures the controller by reference, so the controller must still exist
    // whenever the button can be clicked.
    replay->onClick().AddListener(&controller, [&controller] { controller.OnClickReplayQuestionButton(); });
    replay->gameObject()->SetActive(false);
    controller.replayQuestionBut = replay;
    // The rect is handed over besides the button so that the button can be slid in and out. It is
    // built at its visible place, and only being inactive hides it at first.
    controller.replayQuestionButRect = replay->rectTransform();

    controller.scoreText = QuorUI::MakeCentredLabel("Points", canvas, kScore, kScoreSize);
    // The score is hidden twice, by a clear colour here and by zero scale below; showing it takes
    // both a visible colour and a scale above zero.
    controller.scoreText->color(engine::Color::clear());
    controller.scoreText->raycastTarget(false);
    controller.scoreText->transform()->localScale(engine::Vector3::zero());

    engine::RectTransform* burst = QuorUI::MakeRect("ClickBurst", canvas, QuorUI::At({}, kBurstSize));
    // The sparks hang under this rect, so placing it at a tap moves the whole burst while each
    // spark keeps its offset, such as 40 left and 30 up for the second.
    controller.particlesTransform = burst;
    for (std::size_t i = 0; i < std::size(kBurstOffsets); ++i) {
        engine::Image* spark =
            QuorUI::MakeImage("Burst" + std::to_string(i), burst, QuorUI::At(kBurstOffsets[i], kBurstSize));
        spark->sprite(Picture("Scenes/Games/WordWalk/burst"));
        spark->raycastTarget(false);
        // Each spark starts at zero scale of its own, so the sparks can be grown separately while
        // their parent keeps its size.
        spark->transform()->localScale(engine::Vector3::zero());
        controller.clickingParticles.emplace_back(spark);
    }
    controller.correctSign = Sign("CorrectSign", canvas, "Scenes/Games/WordWalk/correct");
    controller.wrongSign = Sign("WrongSign", canvas, "Scenes/Games/WordWalk/wrong");
}

} // namespace WordWalkBoard
