/*
 * Builds the lucky wheel's screen in code and hands the pieces to one LuckyWheelManager, which
 * holds what the game needs. Build lays out the canvas, then creates the manager on an inactive
 * object; the helper functions each create a group of UI objects under the same root and store
 * references in the manager's fields. Groups that are not wanted at the start are created hidden.
 * Sounds, round limit and spin settings follow, and activating the manager's object is the last
 * step. Module wraps Build with the game's key and scene name so that the app can open it.
 */
#include "playroom/games/luckywheel/LuckyWheelScene.h"

#include "playroom/games/luckywheel/CharacterInfo.h"
#include "playroom/games/luckywheel/LuckyWheelManager.h"
#include "playroom/games/luckywheel/Slot.h"

#include "activities/tracing/playroomgames/GameParts.h"
#include "learning/rewards/ResultParticleManage.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace LuckyWheelScene {
namespace {

// The board on the 1280 x 720 layout: the wheel on the left with the pointer over its top, the
// round count at the top right, the mascot and the reward panel on the right.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The wheel's radius is 280, so its top edge lies at -20 + 280 = 260. The pointer at y 295 is 80
// high and reaches down to 255, just over the rim; moving or resizing the wheel means moving the
// pointer too.
constexpr engine::Vector2 kWheelAt{-260.0f, -20.0f};
constexpr engine::Vector2 kWheel{560.0f, 560.0f};
// Measured from the wheel's centre to a segment's centre. The top segment reaches out to 195 + 65
// = 260, inside the wheel's radius of 280.
constexpr float kSegmentRadius = 195.0f;
constexpr engine::Vector2 kSegment{130.0f, 130.0f};
constexpr engine::Vector2 kPicture{110.0f, 110.0f};
constexpr engine::Vector2 kPointerAt{-260.0f, 295.0f};
constexpr engine::Vector2 kPointer{80.0f, 80.0f};
constexpr engine::Vector2 kSpinner{150.0f, 150.0f};
constexpr engine::Vector2 kFingerAt{60.0f, -70.0f};
constexpr engine::Vector2 kFinger{90.0f, 90.0f};
constexpr engine::Vector2 kRoundAt{520.0f, 310.0f};
constexpr engine::Vector2 kRound{80.0f, 60.0f};
constexpr engine::Vector2 kMaxRoundAt{590.0f, 310.0f};
constexpr engine::Vector2 kMascotAt{480.0f, -160.0f};
constexpr engine::Vector2 kMascot{200.0f, 200.0f};
constexpr engine::Vector2 kRewardAt{250.0f, 60.0f};
constexpr engine::Vector2 kReward{400.0f, 400.0f};
constexpr engine::Vector2 kRewardPictureAt{0.0f, 40.0f};
constexpr engine::Vector2 kRewardPicture{260.0f, 260.0f};
constexpr engine::Vector2 kRewardTextAt{0.0f, -150.0f};
constexpr engine::Vector2 kRewardText{360.0f, 70.0f};
constexpr engine::Vector2 kYesNoAt{250.0f, -250.0f};
constexpr engine::Vector2 kYesNo{440.0f, 110.0f};
constexpr engine::Vector2 kAnswerButton{190.0f, 90.0f};
// Half the distance between the centres of the two answer buttons. Each is 190 wide, so they span
// 15 to 205 on either side of the middle: 30 apart, and inside the 440 wide panel.
constexpr float kAnswerGap = 110.0f;
constexpr engine::Vector2 kSpeakAt{250.0f, 0.0f};
constexpr engine::Vector2 kBottomCentre{0.5f, 0.0f};
constexpr engine::Vector2 kMicHidden{0.0f, -100.0f};
constexpr int kSegments = 8;
constexpr int kLabelFont = 40;
constexpr int kRoundFont = 44;
constexpr std::int32_t kRounds = 3;
// Matches kSegments, so there is a segment for each word; change the two together.
constexpr std::int32_t kWords = 8;
constexpr float kSpinSeconds = 4.0f;
constexpr float kWholeTurns = 5.0f;
constexpr float kRecordSeconds = 3.0f;
constexpr float kMusicVolume = 0.5f;
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kYes{0.3f, 0.7f, 0.35f, 1.0f};
constexpr engine::Color kNo{0.85f, 0.35f, 0.3f, 1.0f};
// The order matters: BuildMascots casts the index to LuckyWheel::Character. Each name is also the
// object's name and the last part of its picture's path under Avatar/.
constexpr std::array<const char*, 4> kMascots{"Pira", "Dovo", "Frillo", "Ombly"};

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(name);
}

// The folder is added here, so callers pass the rest: "SFX/click" loads "Sounds/SFX/click".
std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/" + name);
}

// The spin eases out: fast at first, slowing to rest under the pointer.
float EaseOutCubic(float t) { return 1.0f - std::pow(1.0f - t, 3.0f); }

// Segment k sits k segment angles clockwise from the pointer, so that turning the wheel by k
// segment angles brings it under the pointer. It stays hidden until a word fills it.
void BuildSegments(LuckyWheelManager& manager, engine::Transform* wheel) {
    const float step = LuckyWheelManager::Circle / static_cast<float>(kSegments);
    for (int k = 0; k < kSegments; ++k) {
        // Angles here run anticlockwise from the right, so 90 is the top and subtracting goes
        // clockwise. With a full circle of 360 the step is 45: k = 0 gives 90 degrees and (0, 195)
        // under the pointer, k = 2 gives 0 degrees and (195, 0) on the right.
        const float radians = (90.0f - step * static_cast<float>(k)) * std::numbers::pi_v<float> / 180.0f;
        const engine::Vector2 at{kSegmentRadius * std::cos(radians), kSegmentRadius * std::sin(radians)};
        engine::Image* segment = QuorUI::MakeImage("Segment" + std::to_string(k), wheel, QuorUI::At(at, kSegment));
        segment->sprite(Picture("Scenes/Games/LuckyWheel/Segment"));
        segment->raycastTarget(false);
        // The Slot sits on the segment's own object, while groupSlot keeps the segment's image;
        // the word data is reached through that image's object.
        auto* slot = segment->gameObject()->AddComponent<Slot>();
        engine::Image* picture = QuorUI::MakeImage("Picture", segment->transform(), QuorUI::At({}, kPicture));
        picture->preserveAspect(true);
        picture->raycastTarget(false);
        // The slot refers to the inner picture, not to the segment's background, so changing the
        // word's picture leaves the background as it is.
        slot->image = picture;
        segment->gameObject()->SetActive(false);
        // Filled in the order of k, so the index in groupSlot is also the number of segment angles
        // from the pointer. Reordering the list would break that link.
        manager.groupSlot.emplace_back(segment);
    }
}

// Makes a tinted button with a white label that fills it. The caller stores the result and decides
// when its panel is shown.
engine::Button* LabelButton(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                            const std::string& label, engine::Color colour) {
    engine::Button* button = QuorUI::MakeButton(name, parent, layout);
    // The cast is unchecked: it relies on MakeButton giving the button an Image as its target
    // graphic.
    auto* image = static_cast<engine::Image*>(button->targetGraphic());
    image->sprite(Picture("UI/Button"));
    image->color(colour);
    QuorUI::MakeCentredLabel("Text", button->transform(), QuorUI::Fill(), kLabelFont, label)
        ->color(engine::Color::white());
    return button;
}

void BuildWheel(LuckyWheelManager& manager, engine::Transform* root) {
    engine::Image* wheel = QuorUI::MakeImage("Wheel", root, QuorUI::At(kWheelAt, kWheel));
    wheel->sprite(Picture("Scenes/Games/LuckyWheel/Wheel"));
    wheel->raycastTarget(false);
    manager.circleBase = wheel;
    // The segments are children of the wheel and turn with it. The pointer and the spinner hang on
    // the root instead, so they keep still during a spin.
    BuildSegments(manager, wheel->transform());
    engine::Image* pointer = QuorUI::MakeImage("Pointer", root, QuorUI::At(kPointerAt, kPointer));
    pointer->sprite(Picture("UI/Icons/down"));
    pointer->raycastTarget(false);
    // The spinner takes no tap until the introduction is over.
    engine::Button* spinner = QuorUI::MakeButton("Spinner", root, QuorUI::At(kWheelAt, kSpinner));
    auto* face = static_cast<engine::Image*>(spinner->targetGraphic());
    face->sprite(Picture("UI/Panels/Round"));
    face->color(kGrey);
    QuorUI::MakeCentredLabel("Text", spinner->transform(), QuorUI::Fill(), kLabelFont, "Spin")
        ->color(engine::Color::black());
    spinner->enabled(false);
    manager.spinner = spinner;
    engine::Image* finger = QuorUI::MakeImage("Finger", spinner->transform(), QuorUI::At(kFingerAt, kFinger));
    finger->sprite(Picture("UI/Icons/finger"));
    finger->raycastTarget(false);
    // The finger is a child of the spinner, so it moves with the button, and it stays hidden until
    // its object is activated through fingerAnimation.
    finger->gameObject()->SetActive(false);
    manager.fingerAnimation = finger->gameObject();
}

// Creates one mascot for each name and lists them in the manager in the same order.
void BuildMascots(LuckyWheelManager& manager, engine::Transform* root) {
    for (std::size_t i = 0; i < kMascots.size(); ++i) {
        engine::Image* mascot = QuorUI::MakeImage(kMascots[i], root, QuorUI::At(kMascotAt, kMascot));
        mascot->sprite(Picture(std::string("Avatar/") + kMascots[i]));
        mascot->raycastTarget(false);
        engine::Animator* animator =
            GameParts::AddStateAnimator(mascot->gameObject(), {"Idle", "RunIn", "Clap", "Talk", "Listen", "Think",
                                                               "Correct", "Incorrect", "Happy", "SayHi"});
        // The same animator goes to the CharacterInfo on the object and to the entry in
        // charactersList, so a state played through either shows on the same mascot.
        mascot->gameObject()->AddComponent<CharacterInfo>()->characterAnim = animator;
        // The mascots share one position, so two active at the same time would cover each other.
        mascot->gameObject()->SetActive(false);
        LuckyWheelCharacter character;
        character.character = static_cast<LuckyWheel::Character>(i);
        character.animCharacter = animator;
        manager.charactersList.push_back(character);
    }
}

void BuildRewardPanel(LuckyWheelManager& manager, engine::Transform* root) {
    engine::Image* panel = QuorUI::MakeImage("RewardPanel", root, QuorUI::At(kRewardAt, kReward));
    panel->sprite(Picture("Scenes/Games/LuckyWheel/Panel"));
    manager.rewardFinalImage =
        QuorUI::MakeImage("RewardImage", panel->transform(), QuorUI::At(kRewardPictureAt, kRewardPicture));
    manager.rewardFinalImage->preserveAspect(true);
    manager.rewardFinalText =
        QuorUI::MakeCentredLabel("RewardText", panel->transform(), QuorUI::At(kRewardTextAt, kRewardText), kLabelFont);
    manager.rewardFinalText->color(engine::Color::white());
    panel->gameObject()->SetActive(false);
    manager.rewardPanel = panel->gameObject();

    // The answer panel is a child of the root, not of the reward panel, so each can be shown
    // without the other. It spans y -305 to -195, below the reward panel's lower edge at -140.
    engine::RectTransform* yesNo = QuorUI::MakeRect("YesNoPanel", root, QuorUI::At(kYesNoAt, kYesNo));
    manager.yesBtn = LabelButton("YesButton", yesNo, QuorUI::At({-kAnswerGap, 0.0f}, kAnswerButton), "Yes", kYes);
    manager.noBtn = LabelButton("NoButton", yesNo, QuorUI::At({kAnswerGap, 0.0f}, kAnswerButton), "No", kNo);
    yesNo->gameObject()->SetActive(false);
    manager.yesNoPanel = yesNo->gameObject();
}

void BuildSpeakButton(LuckyWheelManager& manager, engine::Transform* root) {
    // The group is as large as the whole layout but anchored to the bottom centre and shifted 250
    // to the right, which puts it under the reward panel's column. Only the x of kSpeakAt is used.
    engine::RectTransform* speak = QuorUI::MakeRect(
        "SpeakGroup", root,
        {.anchorMin = kBottomCentre, .anchorMax = kBottomCentre, .position = {kSpeakAt.x, 0.0f}, .size = kLayout});
    SttButtonV2* button = SpeakButtonTemplates::MakeSttButtonV2("SpeakButton", speak, kMicHidden);
    // The button's delay is given in seconds.
    button->Delay(kRecordSeconds);
    manager.sttBtnV2 = button;
}

void SetSounds(LuckyWheelManager& manager) {
    manager.pressSFX = Sound("SFX/click");
    manager.spiningSFX = Sound("SFX/slide");
    manager.getRewardSFX = Sound("SFX/pop");
    manager.correctSFX = Sound("SFX/correct");
    manager.incorrectSFX = Sound("SFX/wrong");
    manager.cheeringSFX = Sound("SFX/celebrate");
    manager.bgm = Sound("BGM/bgm_play");
}

} // namespace

void Build(engine::Scene) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("LuckyWheelCanvas", 0, kLayout);
    engine::Transform* root = canvas->transform();
    engine::Image* background = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    background->sprite(Picture("Scenes/Games/LuckyWheel/Background"));
    background->raycastTarget(false);

    engine::GameObject* holder = engine::GameObject::Create("LuckyWheelManager");
    // The object stays inactive while the fields are filled, so the manager does not begin its
    // work with half of its references missing. Anything new that it needs must be set before the
    // activation at the end.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<LuckyWheelManager>();
    manager->mainBg = background;
    BuildWheel(*manager, root);
    manager->currentRoundText =
        QuorUI::MakeCentredLabel("CurrentRound", root, QuorUI::At(kRoundAt, kRound), kRoundFont, "0");
    manager->maxRoundText = QuorUI::MakeCentredLabel("MaxRound", root, QuorUI::At(kMaxRoundAt, kRound), kRoundFont);
    BuildMascots(*manager, root);
    BuildRewardPanel(*manager, root);
    BuildSpeakButton(*manager, root);
    engine::GameObject* coins = engine::Object::Instantiate(ResultParticleManage::Template());
    manager->canvasCoin = coins;
    // The search includes inactive children. If there is no coin canvas the field becomes null,
    // and the veil step below is skipped.
    manager->resultParticleManage = coins ? coins->GetComponentInChildren<ResultParticleManage>(true) : nullptr;
    // The jewel counter stays up over the wheel; the coin screen's veil neither darkens the wheel
    // nor takes its taps, as the jewels of a right answer fly without one.
    if (manager->resultParticleManage && manager->resultParticleManage->blockRaycast) {
        engine::Image* veil = manager->resultParticleManage->blockRaycast.get();
        veil->color({0.0f, 0.0f, 0.0f, 0.0f});
        veil->raycastTarget(false);
    }
    SetSounds(*manager);
    manager->roundLimit = kRounds;
    manager->amount = kWords;
    manager->timeRotate = kSpinSeconds;
    manager->numberCircleRotate = kWholeTurns;
    // The function maps the share of time passed to the share of the turn done: 0 gives 0, 1 gives
    // 1, and half the time gives 1 - 0.5 cubed = 0.875.
    manager->curve = &EaseOutCubic;
    // Played from the playroom: the scene's music at half volume, no introduction of a record.
    manager->gameData.bgm_volume = std::to_string(kMusicVolume);
    holder->SetActive(true);
}

// The manager's key serves both as the module's name and as its single game type, so changing
// kGameKey changes both. The scene is only built when the stored function is called.
GameModule Module() {
    GameModule module;
    module.name = LuckyWheelManager::kGameKey;
    module.scene = engine::EnumName(SceneName::LuckyWheel);
    module.build = &Build;
    module.gameTypes = {LuckyWheelManager::kGameKey};
    return module;
}

} // namespace LuckyWheelScene
