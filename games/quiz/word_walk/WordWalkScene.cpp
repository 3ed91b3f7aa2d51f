/*
 * Builds the race's screens in code and wires them to the manager. Build makes the canvas, the
 * character picker and the countdown first, then the manager, and after it the parts that need the
 * manager: the bar, the result panel, the track and the room pages. During a race the manager
 * raises events, and ConnectScreens turns them into calls on the bar and the result panel. The
 * picker works the other way, sending the chosen character to the track, whose player model its
 * preview shows. Module hands Build out together with the scene's name.
 */
#include "games/quiz/word_walk/WordWalkScene.h"
#include "games/quiz/word_walk/AvatarController.h"
#include "games/quiz/word_walk/GameReady.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/Node.h"
#include "games/quiz/word_walk/Player.h"
#include "games/quiz/word_walk/ProgressBar.h"
#include "games/quiz/word_walk/RankingItem.h"
#include "games/quiz/word_walk/ResultPanel.h"
#include "games/quiz/word_walk/SliderStep.h"
#include "games/quiz/word_walk/SetupRoom.h"
#include "games/quiz/word_walk/WordWalkBoard.h"
#include "games/quiz/word_walk/WordWalkManager.h"
#include "games/quiz/word_walk/WordWalkRoom.h"
#include "games/quiz/word_walk/WordWalkTrack.h"

#include "activities/frame/CardGameScene.h"
#include "learning/ActivitySceneParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Slider.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

namespace WordWalkScene {
namespace {

using namespace WordWalk;

// The position in this list is the character's index. The toggles and the shadow scales follow the
// same order, so a new character needs an entry in each list and a higher loop bound in
// BuildPicker.
constexpr const char* kCharacterPictures[] = {"Avatar/Pira", "Avatar/Dovo", "Avatar/Ombly", "Avatar/Frillo"};
constexpr float kCharacterStep = 220.0f;
constexpr engine::Vector2 kCharacterSize{180.0f, 180.0f};
constexpr QuorUI::RectLayout kPlay = QuorUI::At({0.0f, -240.0f}, {280.0f, 100.0f});
constexpr QuorUI::RectLayout kNumber = QuorUI::At({0.0f, 0.0f}, {256.0f, 256.0f});
constexpr QuorUI::RectLayout kPreview = QuorUI::At({0.0f, 250.0f}, {200.0f, 200.0f});
// The preview's camera looks at the player's model from in front.
constexpr engine::Vector3 kPreviewCameraAt{0.0f, 0.6f, -2.0f};
constexpr QuorUI::RectLayout kShadow = QuorUI::At({0.0f, -130.0f}, {200.0f, 40.0f});
constexpr QuorUI::RectLayout kSkip = QuorUI::At({560.0f, 300.0f}, {120.0f, 80.0f});
// The shadow under each character's preview, by character.
constexpr float kShadowScales[] = {1.0f, 0.9f, 1.1f, 1.2f};
constexpr int kLabelSize = 36;
constexpr const char* kNodeTemplate = "WordWalk/Node";
constexpr QuorUI::RectLayout kBar = QuorUI::At({0.0f, 310.0f}, {900.0f, 80.0f});
constexpr QuorUI::RectLayout kRow = QuorUI::At({0.0f, 0.0f}, {700.0f, 40.0f});
constexpr QuorUI::RectLayout kClock = QuorUI::At({400.0f, 0.0f}, {120.0f, 50.0f});
constexpr QuorUI::RectLayout kScore = QuorUI::At({-400.0f, 0.0f}, {120.0f, 50.0f});
constexpr engine::Vector2 kNodeSize{40.0f, 40.0f};
constexpr QuorUI::RectLayout kFlag = QuorUI::At({0.0f, 128.0f}, {300.0f, 120.0f});
constexpr engine::Vector2 kResultText{260.0f, 50.0f};
constexpr float kResultColumn = -300.0f;
constexpr float kRankingColumn = 250.0f;
constexpr float kLineStep = 60.0f;
constexpr engine::Vector2 kResultButton{220.0f, 90.0f};

// A picture of the built-in resources, named whole.
std::shared_ptr<engine::Sprite> Picture(const char* path) { return engine::Resources::Load<engine::Sprite>(path); }

// Returns the picker still hidden and not yet complete: the preview has no target and no camera
// until the end of Build, because both depend on the track.
SetupRoom* BuildPicker(engine::Transform* root) {
    engine::Image* panel = QuorUI::MakeImage("SetupRoom", root, QuorUI::Fill());
    panel->sprite(Picture("Scenes/Games/WordWalk/picker"));
    auto* room = panel->gameObject()->AddComponent<SetupRoom>();
    auto* group = panel->gameObject()->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 4; ++i) {
        // Centres the four faces around zero: i = 0 gives -330, then -110, 110 and 330. With faces
        // 180 wide that leaves 40 between neighbours.
        const float x = (static_cast<float>(i) - 1.5f) * kCharacterStep;
        engine::Image* face = QuorUI::MakeImage(std::string("Character") + std::to_string(i), panel->transform(),
                                                QuorUI::At({x, 60.0f}, kCharacterSize));
        face->sprite(Picture(kCharacterPictures[i]));
        auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
        toggle->targetGraphic(face);
        toggle->graphic =
            QuorUI::MakeImage("Checkmark", face->transform(), QuorUI::At({0.0f, -110.0f}, {60.0f, 20.0f}));
        // Switched off before it joins the group, and without notice. Joining can then not unset
        // another toggle, and no change handler runs while the picker is being built, so no
        // character counts as chosen yet.
        toggle->SetIsOnWithoutNotify(false);
        toggle->group(group);
        room->toggles.emplace_back(toggle);
        // Added in the same pass as the toggle, so that toggles[i] and scaleShadow[i] belong to
        // the same character.
        room->scaleShadow.push_back(kShadowScales[i]);
    }
    auto* preview = QuorUI::MakeWith<engine::RawImage>("Preview", panel->transform(), kPreview);
    // The controller sits on the preview image itself, below the picker's panel. Build finds it
    // again there by searching the picker's children.
    preview->gameObject()->AddComponent<AvatarController>()->rewImage = preview;
    engine::Image* shadow = QuorUI::MakeImage("Shadow", panel->transform(), kShadow);
    shadow->sprite(Picture("Scenes/Games/WordWalk/shadow"));
    room->shadow = shadow->transform();
    engine::Button* play = QuorUI::MakeButton("QuickPlay", panel->transform(), kPlay);
    play->image()->sprite(Picture("Scenes/Games/WordWalk/button"));
    QuorUI::MakeCentredLabel("Label", play->transform(), QuorUI::Fill(), kLabelSize, "Play");
    room->quickPlayBtn = play;
    panel->gameObject()->SetActive(false);
    return room;
}

GameReady* BuildCountdown(engine::Transform* root) {
    engine::RectTransform* holder = QuorUI::MakeRect("GameReady", root, QuorUI::Fill());
    auto* ready = holder->gameObject()->AddComponent<GameReady>();
    ready->image = QuorUI::MakeImage("Number", holder, kNumber);
    // The order is that of the count, so numbers[0] is the 3 and numbers[2] the 1.
    for (const char* number : {"Scenes/Games/WordWalk/3", "Scenes/Games/WordWalk/2", "Scenes/Games/WordWalk/1"})
        ready->numbers.push_back(Picture(number));
    ready->clip = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/pop");
    ready->Hide();
    return ready;
}

// Makes one stage marker for the progress bar. It has no parent because it is the template from
// which SliderStep gets its nodes.
engine::GameObject* BuildNode() {
    engine::Image* badge = QuorUI::MakeImage("Node", nullptr, QuorUI::At({0.0f, 0.0f}, kNodeSize));
    auto* node = badge->gameObject()->AddComponent<Node>();
    node->rectTransform = badge->rectTransform();
    node->m_Img = badge;
    engine::Image* symbol = QuorUI::MakeImage("Symbol", badge->transform(), QuorUI::At({0.0f, 30.0f}, {30.0f, 30.0f}));
    symbol->sprite(Picture("Scenes/Games/WordWalk/badge"));
    node->symbol = symbol->gameObject();
    // The count is a child of the symbol, so turning the symbol off hides both. A new node
    // therefore shows just its badge.
    node->amountText = QuorUI::MakeCentredLabel("Amount", symbol->transform(), QuorUI::Fill(), 20);
    symbol->gameObject()->SetActive(false);
    return badge->gameObject();
}

ProgressBar* BuildBar(engine::Transform* root, WordWalkManager& manager) {
    // Must come before the Find below, which looks the template up by the same key.
    engine::ObjectTemplate::FindOrRegister(kNodeTemplate, &BuildNode);
    engine::Image* frame = QuorUI::MakeImage("ProgressBar", root, kBar);
    frame->sprite(Picture("Scenes/Games/WordWalk/bar"));
    auto* bar = frame->gameObject()->AddComponent<ProgressBar>();
    bar->manager = &manager;
    engine::RectTransform* row = QuorUI::MakeRect("Row", frame->transform(), kRow);
    auto* slider = row->gameObject()->AddComponent<engine::Slider>();
    auto* steps = row->gameObject()->AddComponent<SliderStep>();
    steps->slider = slider;
    steps->parentNode = row;
    steps->pf = engine::ObjectTemplate::Find(kNodeTemplate);
    // Index 0 is the picture of a reached stage and index 1 that of a stage still ahead, so
    // swapping the two would turn the bar's meaning round.
    steps->spriteStage = {Picture("Scenes/Games/WordWalk/reached"), Picture("Scenes/Games/WordWalk/ahead")};
    bar->sliderStep = steps;
    bar->timeText = QuorUI::MakeText("Time", frame->transform(), kClock, "00:00");
    bar->scoreText = QuorUI::MakeText("Score", frame->transform(), kScore, "0");
    // Stays hidden until the race starts; ConnectScreens shows it on OnRaceStart and hides it on
    // OnFinished.
    frame->gameObject()->SetActive(false);
    return bar;
}

engine::Text* ResultLine(const std::string& name, engine::Transform* parent, float x, int line) {
    return QuorUI::MakeText(name, parent, QuorUI::At({x, 60.0f - kLineStep * static_cast<float>(line)}, kResultText));
}

// Uses the same heights as ResultLine, so a ranking row is level with the result text of the same
// line number in the other column.
RankingItem* RankingRow(const std::string& name, engine::Transform* parent, float x, int line) {
    engine::RectTransform* row =
        QuorUI::MakeRect(name, parent, QuorUI::At({x, 60.0f - kLineStep * static_cast<float>(line)}, {360.0f, 50.0f}));
    auto* item = row->gameObject()->AddComponent<RankingItem>();
    item->avartar = QuorUI::MakeImage("Avatar", row, QuorUI::At({-150.0f, 0.0f}, {40.0f, 40.0f}));
    item->score = QuorUI::MakeText("Score", row, QuorUI::At({-60.0f, 0.0f}, {100.0f, 50.0f}));
    item->username = QuorUI::MakeText("Username", row, QuorUI::At({90.0f, 0.0f}, {180.0f, 50.0f}));
    return item;
}

ResultPanel* BuildResult(engine::Transform* root, WordWalkManager& manager) {
    engine::Image* page = QuorUI::MakeImage("ResultPanel", root, QuorUI::Fill());
    page->sprite(Picture("Scenes/Games/WordWalk/result"));
    auto* panel = page->gameObject()->AddComponent<ResultPanel>();
    panel->manager = &manager;
    // Made before the flags and centred on the same point, so the rays are drawn behind whichever
    // flag is shown. The two flags share one place, so only one of them should be visible at a
    // time.
    engine::Image* rays = QuorUI::MakeImage("Rays", page->transform(), QuorUI::At({0.0f, 128.0f}, {400.0f, 400.0f}));
    rays->sprite(Picture("Scenes/Games/WordWalk/rays"));
    panel->rayPaticle = rays->gameObject();
    engine::Image* win = QuorUI::MakeImage("WinFlag", page->transform(), kFlag);
    win->sprite(Picture("Scenes/Games/WordWalk/win"));
    panel->winFlagTrf = win->rectTransform();
    engine::Image* lose = QuorUI::MakeImage("LoseFlag", page->transform(), kFlag);
    lose->sprite(Picture("Scenes/Games/WordWalk/lose"));
    panel->loseFlagTrf = lose->rectTransform();
    panel->scoreText = ResultLine("Score", page->transform(), kResultColumn, 0);
    panel->timeText = ResultLine("Time", page->transform(), kResultColumn, 1);
    panel->rankText = ResultLine("Rank", page->transform(), kResultColumn, 2);
    panel->questionText = ResultLine("Questions", page->transform(), kResultColumn, 3);
    panel->coinText = ResultLine("Coin", page->transform(), kResultColumn, 4);
    for (std::size_t i = 0; i < ResultPanel::kRows; ++i) {
        panel->bastScore[i] =
            RankingRow("BestScore" + std::to_string(i), page->transform(), kRankingColumn, static_cast<int>(i));
        panel->bastTime[i] =
            RankingRow("BestTime" + std::to_string(i), page->transform(), kRankingColumn, static_cast<int>(i) + 3);
    }
    panel->rankingText = ResultLine("Ranking", page->transform(), kRankingColumn, 6);
    const char* names[] = {"MenuButton", "PlayAgainButton"};
    const char* labels[] = {"Menu", "Play again"};
    // Places the buttons at x = -150 and 150. The conditional at the end of the loop yields the
    // field itself, so the assignment stores button 0 in menuBtn and button 1 in resetBtn.
    for (int i = 0; i < 2; ++i) {
        engine::Button* button = QuorUI::MakeButton(
            names[i], page->transform(), QuorUI::At({(static_cast<float>(i) - 0.5f) * 300.0f, -280.0f}, kResultButton));
        button->image()->sprite(Picture("Scenes/Games/WordWalk/button"));
        QuorUI::MakeCentredLabel("Label", button->transform(), QuorUI::Fill(), kLabelSize, labels[i]);
        (i == 0 ? panel->menuBtn : panel->resetBtn) = button;
    }
    page->gameObject()->SetActive(false);
    return panel;
}

// The bar follows the race; the result panel ends a free-play race.
void ConnectScreens(WordWalkManager& manager, ProgressBar& bar, ResultPanel& panel) {
    // The listener named to Add is the bar or the panel, not the manager. The handlers therefore
    // hold the manager through a Ref and test it before each use.
    engine::Ref<WordWalkManager> owner(&manager);
    manager.OnRaceStart.Add(&bar, [&bar, owner] {
        if (owner) bar.Show(owner->QuestionCount(), owner->setting.game_time);
    });
    // Drops the first value, the points of the single answer; the bar takes the stage and the
    // score.
    manager.OnScored.Add(
        &bar, [&bar](std::int32_t, std::int32_t stage, std::int32_t score) { bar.DisplayScore(stage, score); });
    manager.OnPlayers.Add(&bar, [&bar](const std::vector<std::int32_t>& counts) { bar.UserProgress(counts); });
    // The second listener of OnPlayers ignores the counts per stage and reads the whole players
    // table, which the ranking needs. It runs for the hidden panel too, during the race.
    manager.OnPlayers.Add(&panel, [&panel, owner](const std::vector<std::int32_t>&) {
        if (owner) panel.ProcessUI(owner->playersInfo);
    });
    // The bar is a second object beside the panel, the manager a third.
    manager.OnFinished.Add(&panel, [&panel, barRef = engine::Ref<ProgressBar>(&bar), owner] {
        if (barRef) barRef->Hide();
        // Skipped in a lesson's race: there the bar disappears and no result panel follows.
        if (owner && !owner->IsLearningPath) panel.Show(owner->playersInfo);
    });
}

} // namespace

// The order of the calls matters twice. Parts made later are drawn over earlier ones on the same
// canvas, and several steps use what an earlier one returned.
void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("WordWalkCanvas", 0);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    SetupRoom* picker = BuildPicker(root);
    GameReady* ready = BuildCountdown(root);
    // Added after the picker, which fills the screen, so that the button lies on top of it.
    ActivitySceneParts::AddHomeSkip(root, kSkip.size, kSkip.position);
    auto* manager = ActivitySceneParts::AddActivity<WordWalkManager>(root->gameObject());
    // Set directly after the manager has been added. Code that runs inside AddActivity does not
    // have these two refs yet, so whatever uses them has to run later.
    manager->setupRoom = picker;
    manager->gameReady = ready;
    ProgressBar* bar = BuildBar(root, *manager);
    ResultPanel* result = BuildResult(root, *manager);
    ConnectScreens(*manager, *bar, *result);
    // Needs the finished manager. The lines below dereference the track's fieldHandle and player,
    // so both must be set by the time this call returns.
    MovementController* track = WordWalkTrack::Build(*manager);
    WordWalkBoard::Build(*track, root);
    CardGameScene::BuildSubtitles(root);
    WordWalkRoom::Build(root, *manager, *track->fieldHandle);
    // The picker is already inactive here, and a search that skipped inactive objects would find
    // nothing; the argument true includes them.
    auto* avatar = picker->GetComponentInChildren<AvatarController>(true);
    // The preview shows the race's own player model, not a copy made for the picker. This is why
    // choosing a character on the track, as the handler below does, also changes the preview.
    avatar->target = track->player->characterTrf;
    engine::GameObject* avatarCamera = engine::GameObject::Create("AvatarCamera");
    avatarCamera->transform()->position(kPreviewCameraAt);
    avatar->avatarCamara = avatarCamera->AddComponent<engine::Camera>();
    // The track is the listener and the only object used, so a plain pointer is enough. The index
    // is the position of the chosen toggle's character in the lists above.
    picker->OnSelectionCharacter.Add(track, [track](std::int32_t index) { track->SetActiveSelectedCharacter(index); });
}

// The scene's name is taken from the enumerator, so renaming WordWalkAbout3D also changes the
// scene that this module names.
GameModule Module() {
    return {.name = "WordWalk", .scene = engine::EnumName(SceneName::WordWalkAbout3D), .build = &Build};
}

} // namespace WordWalkScene
