#include "learning/video/MovieGameScene.h"

#include "learning/ActivityManager.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/LessonActivity.h"
#include "learning/video/SubTitleManager.h"
#include "learning/video/VideoDisplay.h"

#include "backend/startup/VidplayContoller.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/media/components/PlaylistMediaPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The scene's own layout: a 1280 x 720 landscape screen, the skip buttons in the top right.
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
constexpr engine::Vector2 kButton{120.0f, 80.0f};

void EnsurePlaylistPlayer() {
    if (VidplayContoller::Instance()) return;
    engine::GameObject* holder = engine::GameObject::Create("Vidplay");
    holder->AddComponent<engine::PlaylistMediaPlayer>();
    holder->AddComponent<VidplayContoller>();
}

void BuildSubtitles(engine::Transform* canvas) {
    engine::RectTransform* root = QuorUI::MakeRect("SubtitleCanvas", canvas, {kWidth, kHeight});
    root->gameObject()->SetActive(false);
    engine::RectTransform* panel = QuorUI::MakeRect("Panel", root, {kWidth, 120.0f});
    panel->anchoredPosition({0.0f, -kHeight / 2.0f + 80.0f});
    auto* subtitles = root->gameObject()->AddComponent<SubTitleManager>();
    subtitles->objSubTitlePanel = panel->gameObject();
    subtitles->subTxt = QuorUI::MakeWith<engine::Text>("Line", panel, {kWidth - 200.0f, 100.0f});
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
    auto* fade = QuorUI::MakeWith<engine::Image>("Fade", root, {kWidth, kHeight});
    const engine::Vector2 corner{kWidth / 2.0f - kButton.x, kHeight / 2.0f - kButton.y};
    engine::Button* skip = QuorUI::MakeButton("Skip", root, kButton, corner);
    BuildSubtitles(root);

    // The home skip button's behaviour sits beside the button, which it hides and shows.
    engine::GameObject* homeSkip = QuorUI::MakeRect("HomeSkip", root, kButton)->gameObject();
    homeSkip->SetActive(false);
    homeSkip->AddComponent<HomeButton>()->skipButton =
        QuorUI::MakeButton("Button", homeSkip->transform(), kButton, corner - engine::Vector2{kButton.x, 0.0f});
    homeSkip->SetActive(true);

    // The activity starts once every scene object is there: its manager waits for the first frame.
    engine::GameObject* lesson = engine::GameObject::Create("Lesson");
    lesson->SetActive(false);
    lesson->AddComponent<ActivityManager>();
    auto* activity = lesson->AddComponent<LessonActivity>();
    activity->skipBtn = skip;
    activity->display = display;
    activity->fadeImg = fade;
    lesson->SetActive(true);
}
