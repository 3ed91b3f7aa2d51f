/*
 * Builds the common objects of the runner scenes in code and hands them to a RunnerBase or
 * RunnerBody by filling in its fields. Small helpers (Thing, Drawn, Box, Picture, Sound) create
 * objects, renderers, colliders and assets, and the larger builders combine them into world,
 * runner and panels. RegisterMascots has to run before BuildWorld, which finds the mascot
 * templates by name. Scenery renderers start without a sprite, while the theme atlases go to the
 * manager for dressing them later. Runner, mascots and panels are built inactive, so something
 * else has to switch them on.
 */
#include "games/runner/runner/RunnerSceneParts.h"
#include "games/runner/runner/CollectItemPanel.h"
#include "games/runner/runner/ItemStrip.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/OnewayPlatform.h"
#include "games/runner/runner/RunnerBase.h"
#include "games/runner/runner/RunnerBody.h"
#include "games/runner/runner/RunnerTags.h"
#include "games/runner/runner/SoundControl.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/Sparkles.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/files/Resources.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <tuple>

namespace RunnerSceneParts {
namespace {

using namespace RunningGame;

// The world: a camera of 10 units' height.
constexpr float kViewHalfHeight = 5.0f;
// The camera stands at z -10, and scenery with a larger z lies farther from it: the background at
// 5 is 15 units away, the ground strips at 1 are 11 away and the runner at 0 is 10 away.
constexpr float kCameraDistance = 10.0f;
constexpr float kGravityScale = 2.0f;
// The far strip moves at this speed and the near one at twice it. Against the course's 50 that is
// a fifth and two fifths, which gives the sense of depth.
constexpr float kScenerySpeed = 10.0f;
// Has to be at least the view's width. The view is 10 units high, so about 17.8 wide at 16:9; a
// wider view or a shorter loop would show a gap at the end of a strip's run.
constexpr float kSceneryLoop = 18.0f;
// The theme atlas's entries beside the sky, which is named like the theme.
constexpr const char* kFarEntry = "bg_02";
// These entry names are the same in every theme's atlas, so one lookup works whichever theme is
// chosen.
constexpr const char* kNearEntry = "bg_03";
constexpr const char* kGroundEntry = "bg_04";
constexpr const char* kObstacle1Entry = "obstacle1";
constexpr const char* kObstacle2Entry = "obstacle2";
constexpr const char* kBlockEntry = "block";
// The three rows of the board do not overlap. Around its centre the instruction spans 105 to 175,
// the strip -70 to 90 and the button -185 to -95, all inside the board's half height of 210.
constexpr QuorUI::RectLayout kPlayBoard = QuorUI::At({0.0f, 0.0f}, {760.0f, 420.0f});
constexpr QuorUI::RectLayout kInstruction = QuorUI::At({0.0f, 140.0f}, {600.0f, 70.0f});
constexpr QuorUI::RectLayout kStrip = QuorUI::At({0.0f, 10.0f}, {600.0f, 160.0f});
constexpr QuorUI::RectLayout kPlayButton = QuorUI::At({0.0f, -140.0f}, {260.0f, 90.0f});
// Four cells side by side fill the strip's width of 600, leaving nothing for spacing.
constexpr engine::Vector2 kStripCell{150.0f, 150.0f};
constexpr engine::Vector2 kEntry{70.0f, 70.0f};
constexpr engine::Color kButton{0.3f, 0.7f, 0.35f, 1.0f};
// Prefix of the template keys. The enumerator's name follows it, as in "RunningGame/Mascot/DOVO".
constexpr const char* kMascotTemplate = "RunningGame/Mascot/";
constexpr const char* kPictures = "Scenes/Games/Runner/";

// A theme's pictures, by their files' names: the sky behind the whole view, the far and the near
// scenery strips, the ground under the course, the older runner's two obstacles and its block.
struct ThemeLook {
    Theme theme;
    const char* sky;
    const char* far;
    const char* near;
    const char* ground;
    const char* obstacle1;
    const char* obstacle2;
    const char* block;
};
// Rows are filled by position in the order of ThemeLook's fields. The pictures are all plain
// strings, so swapping two of them still compiles and merely shows the wrong picture. The row
// order also becomes the order of the manager's atlas list. Keep the array size equal to the
// number of rows: a spare row would hold null names, which cannot be turned into a std::string.
constexpr std::array<ThemeLook, 3> kThemes{{
    {Theme::CITY, "CitySky", "CityFar", "CityNear", "CityGround", "CityObstacle1", "CityObstacle2", "CityBlock"},
    {Theme::JUNGLE, "JungleSky", "JungleFar", "JungleNear", "JungleGround", "JungleObstacle1", "JungleObstacle2",
     "JungleBlock"},
    {Theme::SPACE, "SpaceSky", "SpaceFar", "SpaceNear", "SpaceGround", "SpaceObstacle1", "SpaceObstacle2",
     "SpaceBlock"},
}};
// The widths in world units: the sky and the strips span the view (17.8 units at 16:9) and a
// strip's loop; an obstacle and a block its box.
constexpr float kSkyWidth = 18.0f;
constexpr float kObstacleWidth = 0.9f;
constexpr float kBlockWidth = 1.0f;

// The mascots, each a round face of its own colour about as wide as the runner's box is tall.
struct MascotLook {
    Character character;
    const char* picture;
};
constexpr std::array<MascotLook, 3> kMascots{{
    {Character::DOVO, "Dovo"},
    {Character::PIRA, "Pira"},
    {Character::FRILLO, "Frillo"},
}};
constexpr float kMascotWidth = 1.4f;

// A scenery strip that loops right to left at `speed`, with a second piece one loop to its right.
// Each piece is a loop wide and its picture's ends meet, so the strip steps back by one loop once
// it has gone one loop left: the two pieces then cover the view wherever the strip is.
engine::SpriteRenderer* Strip(const std::string& name, engine::Vector3 at, float speed) {
    // The second piece is a child of the first, so one Moveleft on the parent moves both.
    engine::GameObject* strip = Thing(name, RunnerTags::kUntagged, nullptr, at);
    auto* scroll = strip->AddComponent<Moveleft>();
    scroll->ParallaxSpeed = speed;
    scroll->start = {0.0f, 0.0f};
    // At x 0 the pieces cover -9 to 9 and 9 to 27. At x -18 they cover -27 to -9 and -9 to 9, so
    // stepping back by 18 puts the same picture in the same place.
    scroll->end = -kSceneryLoop;
    engine::SpriteRenderer* renderer = Drawn(strip, nullptr);
    Drawn(Thing(name + "Next", RunnerTags::kUntagged, strip->transform(), {kSceneryLoop, 0.0f, 0.0f}), nullptr);
    // The caller gets the first piece's renderer. The second has to be reached through the strip's
    // children, and it needs the same sprite for the ends to meet.
    return renderer;
}

// Builds the controller on the first call and returns that same one afterwards. All mascots share
// it, which is why it is handed out as const.
std::shared_ptr<const engine::AnimatorController> MascotAnimation() {
    static const auto controller = [] {
        using Type = engine::AnimatorControllerParameterType;
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Runner";
        made->parameters = {
            {"IsRun", Type::Bool}, {"JumpCount", Type::Int}, {"IsAction", Type::Trigger}, {"IsSad", Type::Trigger}};
        made->animationClips = {{"Idle", 1.0f, true, {}},
                                {"Run", 0.5f, true, {}},
                                {"DragUp", 0.3f, false, {}},
                                {"DragIdle", 1.0f, true, {}},
                                {"Sad", 1.0f, false, {}}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        layer.states = {{"Idle", "Idle", 1.0f, {}},
                        {"Run", "Run", 1.0f, {}},
                        {"DragUp", "DragUp", 1.0f, {}},
                        {"DragIdle", "DragIdle", 1.0f, {}},
                        {"Sad", "Sad", 1.0f, {}}};
        // Leads to Sad from whatever state is current, so the trigger can interrupt a run or a
        // drag.
        layer.anyStateTransitions = {engine::TransitionWhen("Sad", engine::AnimatorConditionMode::If, "IsSad")};
        // The layer is moved from here, so it must be complete before this line.
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// Builder behind a mascot's template. The enumerator's name serves as both object and sprite name,
// while the picture's file has its own spelling, "DOVO" against "Dovo".
engine::GameObject* BuildMascot(const MascotLook& look) {
    const std::string name = engine::EnumName(look.character);
    engine::GameObject* mascot = Thing(name, RunnerTags::kUntagged, nullptr, {});
    // Hidden before the renderer and animator go on, so a half-built mascot is not shown.
    mascot->SetActive(false);
    Drawn(mascot, Picture(name, look.picture, kMascotWidth));
    mascot->AddComponent<engine::Animator>()->runtimeAnimatorController(MascotAnimation());
    return mascot;
}

// Packs one theme's pictures under names that lookups can rely on: the sky under the theme's own
// name, the rest under the shared entry names.
std::shared_ptr<engine::SpriteAtlas> ThemeAtlas(const ThemeLook& look) {
    const std::string name = engine::EnumName(look.theme);
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    atlas->Add(Picture(name, look.sky, kSkyWidth));
    // Each tuple holds the entry name, the picture's file and its width in world units. The far,
    // near and ground pictures must be exactly one loop wide, or the two pieces of a strip would
    // overlap or leave a gap.
    const std::array<std::tuple<const char*, const char*, float>, 6> entries{{
        {kFarEntry, look.far, kSceneryLoop},
        {kNearEntry, look.near, kSceneryLoop},
        {kGroundEntry, look.ground, kSceneryLoop},
        {kObstacle1Entry, look.obstacle1, kObstacleWidth},
        {kObstacle2Entry, look.obstacle2, kObstacleWidth},
        {kBlockEntry, look.block, kBlockWidth},
    }};
    for (const auto& [entry, file, width] : entries) atlas->Add(Picture(entry, file, width));
    return atlas;
}

engine::GameObject* BuildEntry() {
    auto* picture = QuorUI::MakeWith<engine::RawImage>("CollectItem", nullptr, kEntry);
    // Neither the picture nor its count takes the pointer, so a collected item does not block what
    // lies under it.
    picture->raycastTarget(false);
    QuorUI::MakeText("Count", picture->rectTransform(), QuorUI::At({0.0f, -45.0f}, {70.0f, 24.0f}))
        ->raycastTarget(false);
    return picture->gameObject();
}

// Template for the box behind a word's picture. It has the same cell size as BuildStripPicture, so
// equally long rows of both line up.
engine::GameObject* BuildStripFrame() {
    engine::Image* frame = QuorUI::MakeImage("ItemBg", nullptr, QuorUI::At({0.0f, 0.0f}, kStripCell));
    frame->color(kBoard);
    frame->raycastTarget(false);
    // Unlike a collected-item entry, a strip cell is built hidden and has to be switched on to be
    // seen.
    frame->gameObject()->SetActive(false);
    return frame->gameObject();
}

engine::GameObject* BuildStripPicture() {
    engine::Image* picture = QuorUI::MakeImage("ItemImage", nullptr, QuorUI::At({0.0f, 0.0f}, kStripCell));
    picture->raycastTarget(false);
    picture->gameObject()->SetActive(false);
    return picture->gameObject();
}

} // namespace

std::shared_ptr<engine::Sprite> Picture(const std::string& file, float width) { return Picture(file, file, width); }

// Makes a new sprite over the loaded one's texture and rectangle, so that name and scale are set
// on the new one. The scale comes from pixels per unit: a picture 900 pixels wide asked for at 18
// units gets 900 / 18 = 50. `width` must be greater than zero.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, const std::string& file, float width) {
    const auto picture = engine::Resources::Load<engine::Sprite>(kPictures + file);
    // The callers in this namespace pass the null on unchecked, to an atlas or a renderer.
    if (!picture) return nullptr;
    auto sprite =
        engine::Sprite::Create(picture->texture(), picture->rect(), {0.5f, 0.5f}, picture->rect().width / width);
    sprite->name(name);
    return sprite;
}

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/SFX/") + name);
}

// `at` is relative to the parent, or a world position when `parent` is null. It is set after
// parenting so that it is read in the parent's space.
engine::GameObject* Thing(const std::string& name, const char* tag, engine::Transform* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->tag(tag);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object;
}

// A trigger reports contacts without stopping anything; the ground and the runner pass false
// because they must collide.
engine::BoxCollider2D* Box(engine::GameObject* object, engine::Vector2 size, bool trigger) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size(size);
    box->isTrigger(trigger);
    return box;
}

// A null sprite is allowed for and leaves the renderer to be dressed later, as the scenery is.
engine::SpriteRenderer* Drawn(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite(std::move(sprite));
    return renderer;
}

engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent, bool loop) {
    return Sparkles::Add(*Thing(name, RunnerTags::kUntagged, parent, {}), loop);
}

// The name is used twice, for the object and for the feedback's sequence, so renaming one renames
// both.
engine::FeedbackPlayer* Feedback(const std::string& name, engine::Transform* parent, std::vector<std::string> effects) {
    auto* feedback = Thing(name, RunnerTags::kUntagged, parent, {})->AddComponent<engine::FeedbackPlayer>();
    feedback->sequence = name;
    feedback->effects = std::move(effects);
    return feedback;
}

// Stretches over the whole parent. With `blocks` set it takes the pointer, so controls beneath it
// cannot be pressed.
engine::Image* Cover(const std::string& name, engine::Transform* parent, engine::Color colour, bool blocks) {
    engine::Image* cover = QuorUI::MakeImage(name, parent, QuorUI::Fill());
    cover->color(colour);
    cover->raycastTarget(blocks);
    return cover;
}

void RegisterMascots() {
    // The builder captures its row by value, so it stays usable after the loop has ended.
    for (const MascotLook& look : kMascots)
        engine::ObjectTemplate::FindOrRegister(kMascotTemplate + engine::EnumName(look.character),
                                               [look] { return BuildMascot(look); });
}

// Expects a manager whose lists are still empty: the atlases and tracks are appended, so a second
// call on the same manager would double them.
void BuildWorld(RunnerBase& manager) {
    engine::GameObject* camera = Thing("Main Camera", "MainCamera", nullptr, {0.0f, 0.0f, -kCameraDistance});
    auto* view = camera->AddComponent<engine::Camera>();
    view->orthographic(true);
    view->orthographicSize(kViewHalfHeight);
    manager.backgroundImg = Drawn(Thing("Background", RunnerTags::kUntagged, nullptr, {0.0f, 0.0f, 5.0f}), nullptr);
    // Sits at the background's own position and depth as its child, so it moves along with it.
    Drawn(Thing("BackgroundFar", RunnerTags::kUntagged, manager.backgroundImg->transform(), {}), nullptr);
    manager.subbg_02 = Strip("SubBackground02", {0.0f, 1.0f, 4.0f}, kScenerySpeed);
    manager.subbg_03 = Strip("SubBackground03", {0.0f, -1.0f, 3.0f}, 2.0f * kScenerySpeed);
    manager.ground_01 = Strip("Ground01", {0.0f, kGroundAt.y, 1.0f}, kCourseSpeed)->gameObject();
    // Starts half a loop to the right, at x 9, so its joins begin at 0 and 18 where the first
    // ground strip's are at -9 and 9.
    manager.ground_02 = Strip("Ground02", {kSceneryLoop / 2.0f, kGroundAt.y, 1.0f}, kCourseSpeed)->gameObject();
    // The ground strips are just pictures; this unmoving box is what the runner stands on. Its top
    // is at -4 + 0.75 = -3.25. It is 40 units wide, so it reaches well past both sides of the
    // view.
    Box(Thing("Ground", RunnerTags::kGround, nullptr, kGroundAt), kGroundBox, false);
    for (const ThemeLook& look : kThemes) manager.ref_themesAtlas.push_back(ThemeAtlas(look));
    // The names are spelled out here and must equal what EnumName gives in RegisterMascots, so
    // renaming an enumerator means changing these lines too.
    manager.ref_character_dovo = engine::ObjectTemplate::Find(kMascotTemplate + std::string("DOVO"));
    manager.ref_character_pira = engine::ObjectTemplate::Find(kMascotTemplate + std::string("PIRA"));
    manager.ref_character_frillo = engine::ObjectTemplate::Find(kMascotTemplate + std::string("FRILLO"));
    for (const char* track : {"Sounds/BGM/bgm_run", "Sounds/BGM/bgm_play"})
        manager.audioList.push_back(engine::Resources::Load<engine::AudioClip>(track));
    manager.sadSfx = Sound("fail");
    manager.characterSFX = Sound("praise_good");
}

// Places the runner exactly on the ground: its centre is at -2.5 and its box is 1.5 high, so its
// lower edge is at -3.25, the top of the ground's box. Changing either box or height means
// adjusting the other.
engine::GameObject* RunnerObject() {
    engine::GameObject* runner = Thing("Runner", RunnerTags::kPlayer, nullptr, kRunnerAt);
    runner->SetActive(false);
    auto* body = runner->AddComponent<engine::Rigidbody2D>();
    body->gravityScale(kGravityScale);
    // The runner keeps its x while the course scrolls past it, so bumping into something cannot
    // push it back. The frozen rotation keeps it upright, and it can still move up and down.
    body->constraints(engine::RigidbodyConstraints2D::FreezePositionX | engine::RigidbodyConstraints2D::FreezeRotation);
    engine::BoxCollider2D* box = Box(runner, kRunnerBox, false);
    runner->AddComponent<engine::AudioSource>()->playOnAwake(false);
    // Needs the runner's own box, so the collider has to be made first.
    runner->AddComponent<OnewayPlatform>()->playerCollider = box;
    return runner;
}

void DressBody(RunningGame::RunnerBody& body) {
    engine::Transform* own = body.transform();
    // Half the box's height below the centre, which is the lower edge of the runner's collider.
    // Following kRunnerBox keeps the feet there if the box is resized.
    body.feet = Thing("Feet", RunnerTags::kUntagged, own, {0.0f, -kRunnerBox.y / 2.0f, 0.0f})->transform();
    body.jumpFX = Effect("JumpFX", own, false);
    body.dmgFX = Effect("DamageFX", own, false);
    body.particleFx = Effect("PickUpFX", own, false);
    // The one effect here that loops; the jump, damage and pick-up effects play once each time
    // they are started.
    body.particleSmoke = Effect("SpeedTrail", own, true);
    body.JumpFeedback = Feedback("JumpFeedback", own, {"Squash"});
    body.LandingFeedback = Feedback("LandingFeedback", own, {"CameraShake"});
    body.hitFeedback = Feedback("HitFeedback", own, {"Flash", "CameraShake"});
    body.getItemFeedback = Feedback("GetItemFeedback", own, {"Pop"});
    // One clip is loaded and shared by the three themes' footsteps. The damage sounds below are
    // shared by the mascots in the same way.
    body.footStep_city = body.footStep_jungle = body.footStep_space = Sound("click");
    body.dovoDmgSFX = body.piraDmgSFX = body.frilloDmgSFX = Sound("wrong");
    body.boostSpeedSFX = Sound("slide");
    body.jumpingFX1 = Sound("pop");
    body.jumpingFX2 = Sound("select");
}

void BuildPlayPanel(engine::RectTransform* root, RunningGame::RunnerBase& manager) {
    engine::RectTransform* panel = QuorUI::MakeRect("PlayPanel", root, QuorUI::Fill());
    // Made before the board so that it lies behind it. It takes the pointer, which keeps the
    // game's other controls from being pressed while the panel is open.
    Cover("Dim", panel, kDim, true);
    engine::Image* board = QuorUI::MakeImage("Board", panel, kPlayBoard);
    board->color(kBoard);
    auto* strip = board->gameObject()->AddComponent<UIManager>();
    strip->chiImg =
        QuorUI::MakeText("InstructionChinese", board->rectTransform(), kInstruction, "收集这些单词！")->gameObject();
    strip->engImg = QuorUI::MakeText("InstructionEnglish", board->rectTransform(), kInstruction, "Collect these words!")
                        ->gameObject();
    // Both instructions occupy the same rectangle, so no more than one of them should be shown at
    // a time.
    strip->chiImg->SetActive(false);
    strip->engImg->SetActive(false);
    engine::RectTransform* frames = QuorUI::MakeRect("ItemFrames", board->rectTransform(), kStrip);
    frames->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Covers the same area as the frames and is made after them, so the pictures are drawn on top
    // of their boxes. The same layout on both rows keeps each picture over its frame as long as
    // the counts match.
    engine::RectTransform* pictures = QuorUI::MakeRect("ItemPictures", board->rectTransform(), kStrip);
    pictures->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    strip->item_bg = engine::ObjectTemplate("ItemBg", &BuildStripFrame);
    strip->item_bg_parent = frames;
    strip->item_image = engine::ObjectTemplate("ItemImage", &BuildStripPicture);
    strip->item_image_parent = pictures;
    engine::Button* play = QuorUI::MakeButton("PlayButton", board->rectTransform(), kPlayButton);
    play->image()->color(kButton);
    QuorUI::MakeCentredLabel("Label", play->transform(), QuorUI::Fill(), 36, "Play");
    manager.play_btn = play;
    manager.itemStrip = strip;
    manager.play_panel = panel->gameObject();
    // The manager keeps the panel's object, so it can show the panel again although it is hidden
    // here.
    panel->gameObject()->SetActive(false);
}

SoundControl* AddSounds(engine::GameObject* object) {
    auto* sounds = object->AddComponent<SoundControl>();
    // The keys are SoundControl's own constants, so they match the names it plays by. The
    // assignment replaces the whole table, dropping any sounds set earlier.
    sounds->soundData.data = {{SoundControl::kObstacle.name, Sound("cancel")},
                              {SoundControl::kCharacterGotHit.name, Sound("wrong")},
                              {SoundControl::kItem.name, Sound("coin")}};
    return sounds;
}

CollectItemPanel* BuildCollectedPanel(engine::RectTransform* root, const QuorUI::RectLayout& layout) {
    engine::RectTransform* collected = QuorUI::MakeRect("CollectItemPanel", root, layout);
    // The layout group places the entries side by side, which is why BuildEntry gives them a size
    // but no position.
    collected->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    auto* panel = collected->gameObject()->AddComponent<CollectItemPanel>();
    panel->itemTemplate = engine::ObjectTemplate("CollectItem", &BuildEntry);
    collected->gameObject()->SetActive(false);
    return panel;
}

} // namespace RunnerSceneParts
