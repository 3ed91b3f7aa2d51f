#include "learning/video/MovieGameScene.h"

#include "learning/ActivityManager.h"
#include "learning/ActivitySceneParts.h"
#include "learning/video/LessonActivity.h"
#include "learning/video/SubControlTxt.h"
#include "learning/video/SubTitleManager.h"
#include "learning/video/VideoDisplay.h"

#include "backend/startup/VidplayContoller.h"
#include "learning/video/SubTitleMenuDisplay.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/PlaylistMediaPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

// The scene's own layout: a 1280 x 720 landscape screen, the skip buttons in the top right.
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
constexpr engine::Vector2 kButton{120.0f, 80.0f};
// The cover over the display until the video's first frame: a dark screen, as a player shows.
constexpr engine::Color kCover{0.08f, 0.09f, 0.14f, 1.0f};
// The shade over the lesson while the subtitle settings are open.
constexpr engine::Color kMenuShade{0.0f, 0.0f, 0.0f, 0.35f};

// A rounded button of ours: the toggles of the language menu.
void DrawAsButton(engine::Image* image) { image->sprite(engine::Resources::Load<engine::Sprite>("UI/Button")); }

void EnsurePlaylistPlayer() {
    if (VidplayContoller::Instance()) return;
    engine::GameObject* holder = engine::GameObject::Create("Vidplay");
    holder->AddComponent<engine::PlaylistMediaPlayer>();
    holder->AddComponent<VidplayContoller>();
}

// The page of the three settings over the whole screen, dimmed, with a
// column of toggles (off, English, the interface language) at `at`: a tap
// beside the toggles closes it.
SubTitle::MenuDisplay* BuildLanguageMenu(engine::Transform* parent, engine::Vector2 at) {
    engine::Image* page = QuorUI::MakeWith<engine::Image>("LanguageMenu", parent, {kWidth, kHeight});
    page->color(kMenuShade);
    auto* menu = page->gameObject()->AddComponent<SubTitle::MenuDisplay>();
    auto* group = page->gameObject()->AddComponent<engine::ToggleGroup>();
    const char* names[] = {"None", "Eng", "Other"};
    const char* labels[] = {"Off", "English", ""};
    for (int i = 0; i < 3; ++i) {
        auto* box = QuorUI::MakeWith<engine::Image>(names[i], page->transform(), {kButton.x * 2.0f, kButton.y});
        DrawAsButton(box);
        box->rectTransform()->anchoredPosition(at + engine::Vector2{0.0f, kButton.y * static_cast<float>(1 - i)});
        auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
        toggle->targetGraphic(box);
        // The stored setting's toggle is switched on once the menu is set up.
        toggle->SetIsOnWithoutNotify(false);
        toggle->group(group);
        auto* label = QuorUI::MakeWith<engine::Text>("Label", box->transform(), {kButton.x * 2.0f, kButton.y});
        label->raycastTarget(false);
        label->text(labels[i]);
        menu->toggles.emplace_back(toggle);
    }
    page->gameObject()->SetActive(false);
    return menu;
}

void BuildSubtitles(engine::Transform* canvas) {
    engine::RectTransform* root = QuorUI::MakeRect("SubtitleCanvas", canvas, {kWidth, kHeight});
    root->gameObject()->SetActive(false);
    engine::RectTransform* panel = QuorUI::MakeRect("Panel", root, {kWidth, 120.0f});
    panel->anchoredPosition({0.0f, -kHeight / 2.0f + 80.0f});
    auto* subtitles = root->gameObject()->AddComponent<SubTitleManager>();
    subtitles->subControlTxt = root->gameObject()->AddComponent<SubControlTxt>();
    subtitles->objSubTitlePanel = panel->gameObject();
    subtitles->subTxt = QuorUI::MakeWith<engine::Text>("Line", panel, {kWidth - 200.0f, 100.0f});
    // The subtitle button in the top left corner opens the page of the three settings below it.
    const engine::Vector2 corner{-kWidth / 2.0f + kButton.x, kHeight / 2.0f - kButton.y};
    subtitles->subtitleButton = QuorUI::MakeButton("SubtitleButton", root, kButton, corner);
    // Its look: a speech bubble of ours while subtitles show, the same greyed while they are off.
    const auto on = engine::Resources::Load<engine::Sprite>("UI/Icons/chat");
    const auto off = engine::Resources::Load<engine::Sprite>("UI/Icons/chat-off");
    subtitles->buttonState = {on, on, off, off};
    subtitles->subtitleButton->image()->sprite(on);
    subtitles->menu = BuildLanguageMenu(root, corner - engine::Vector2{0.0f, 2.0f * kButton.y});
    root->gameObject()->SetActive(true);
}

} // namespace

void MovieGameScene::Build(engine::Scene) {
    EnsurePlaylistPlayer();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("LessonCanvas", {kWidth, kHeight}, 0);
    engine::Transform* root = canvas->transform();
    auto* display = QuorUI::MakeWith<engine::RawImage>("Display", root, {kWidth, kHeight})
                        ->gameObject()
                        ->AddComponent<VideoDisplay>();
    // Where the display has no video frame, a lesson game shows on the lesson's own ground.
    display->GetComponent<engine::RawImage>()->texture(
        engine::Resources::Load<engine::Texture2D>("Backgrounds/Lesson"));
    auto* fade = QuorUI::MakeWith<engine::Image>("Fade", root, {kWidth, kHeight});
    fade->color(kCover);
    // The fade only covers the video's first frame; the lesson's games take taps through it.
    fade->raycastTarget(false);
    const engine::Vector2 corner{kWidth / 2.0f - kButton.x, kHeight / 2.0f - kButton.y};
    // The games of the lesson are created here, over the video and under its buttons.
    engine::RectTransform* games = QuorUI::MakeRect("GameCanvas", root, {kWidth, kHeight});
    QuorUI::Stretch(games);
    engine::Button* skip = QuorUI::MakeButton("Skip", root, kButton, corner);
    // The round arrow on: it skips the rest of the video.
    engine::Image* skipIcon = skip->image();
    skipIcon->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/right"));
    skipIcon->preserveAspect(true);
    BuildSubtitles(root);

    ActivitySceneParts::AddHomeSkip(root, kButton, corner - engine::Vector2{kButton.x, 0.0f});

    // The activity starts once every scene object is there: its manager waits for the first frame.
    // Games built on the lesson find it by this name.
    engine::GameObject* lesson = engine::GameObject::Create("ActivityPanel");
    lesson->SetActive(false);
    lesson->AddComponent<ActivityManager>();
    auto* activity = lesson->AddComponent<LessonActivity>();
    activity->skipBtn = skip;
    activity->display = display;
    activity->fadeImg = fade;
    activity->baseCanvas = games->gameObject();
    lesson->SetActive(true);
}
