/*
 * Builds the media library screen in code: Build creates the event system and the list controller,
 * then passes that controller to helpers that create the widgets and store them in its fields. The
 * grid starts without rows; the controller only receives templates made from the row and frame
 * builders. Music is added last, and only if its clip loads.
 */
#include "home/media/MediaScene.h"
#include "home/media/FrameComponent.h"
#include "home/media/ListCanvasController.h"

#include "learning/video/VideoCanvasController.h"

#include "foundation/sound/SetSoundMusic.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

// The layout is the scene's own: a 1280 x 720 landscape screen, rows of
// three 360 x 300 frames stacked from the top of the scroll view.
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
constexpr float kRowHeight = 300.0f;

// The library's music, set in the scene: a built-in tune at the music sets' volume, looping
// (paused while a video plays).
constexpr const char* kMusic = "Sounds/BGM/bgm_play";
constexpr float kMusicVolume = 0.6f;

// One row: three frames side by side.
engine::GameObject* BuildRow() {
    engine::RectTransform* row = QuorUI::MakeRect("FrameLayout", nullptr, {kWidth, kRowHeight});
    auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With child control off the layout group positions the frames but leaves their size alone.
    // Three frames of 360 take 1080 of the row's 1280 units, leaving 200 free.
    layout->childControlHeight(false);
    layout->childControlWidth(false);
    // The row is returned inactive, so it stays hidden until its user activates it; BuildFrame
    // does the same.
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

// One video: cover, title, play and description buttons, a loading mark.
engine::GameObject* BuildFrame() {
    // The part sizes fit the 360 x 300 frame: title 280 and button 60 make 340 across, cover 220
    // and title 60 make 280 down.
    engine::RectTransform* root = QuorUI::MakeRect("Frame", nullptr, {360.0f, kRowHeight});
    auto* frame = root->gameObject()->AddComponent<FrameComponent>();
    frame->coverImg = QuorUI::MakeWith<engine::Image>("Cover", root, {360.0f, 220.0f});
    // The button sits on the cover's own object, so the whole picture is the tap area.
    frame->playButton = frame->coverImg->gameObject()->AddComponent<engine::Button>();
    frame->titleText = QuorUI::MakeWith<engine::Text>("Title", root, {280.0f, 60.0f});
    engine::Image* info = QuorUI::MakeWith<engine::Image>("Description", root, {60.0f, 60.0f});
    frame->descriptionBtn = info->gameObject()->AddComponent<engine::Button>();
    frame->loadingObj = QuorUI::MakeRect("Loading", root, {80.0f, 80.0f})->gameObject();
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

void BuildVideoCanvas(ListCanvasController& library) {
    library.videoCtrl =
        engine::Object::Instantiate(VideoCanvasController::Template())->GetComponent<VideoCanvasController>();
}

void BuildGrid(ListCanvasController& library, engine::Transform* canvas) {
    engine::RectTransform* view = QuorUI::MakeRect("ScrollView", canvas, {kWidth, kHeight});
    library.scrollRect = view->gameObject()->AddComponent<engine::ScrollRect>();
    library.scrollRect->horizontal(false);
    engine::RectTransform* content = QuorUI::MakeRect("Content", view, {kWidth, 0.0f});
    // The anchors span the top edge of the view and the pivot is on the content's own top edge, so
    // added rows extend it downwards and the top stays put.
    content->anchorMin({0.0f, 1.0f});
    content->anchorMax({1.0f, 1.0f});
    content->pivot({0.5f, 1.0f});
    // Between stretched anchors sizeDelta.x is the difference from the parent's width, so 0 means
    // the full 1280; a value of 1280 would make the content 2560 wide.
    content->sizeDelta({0.0f, 0.0f});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Rows keep their own height and the fitter below adopts the sum: four rows make 1200, which
    // leaves 480 to scroll in a view 720 high.
    layout->childControlHeight(false);
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    library.scrollRect->content(content);
    library.content = content;

    // The bubble is a child of the content, so the vertical layout gives it a place among the
    // rows.
    library.descriptionBubble = QuorUI::MakeWith<engine::Image>("DescriptionBubble", content, {kWidth, 0.0f});
    engine::Transform* bubble = library.descriptionBubble->transform();
    library.descriptionImage = QuorUI::MakeWith<engine::Image>("Image", bubble, {300.0f, 220.0f});
    library.descriptionTitle = QuorUI::MakeWith<engine::Text>("Title", bubble, {600.0f, 60.0f});
    library.descriptionText = QuorUI::MakeWith<engine::Text>("Text", bubble, {600.0f, 180.0f});
    library.playButton = QuorUI::MakeWith<engine::Button>("Play", bubble, {120.0f, 80.0f});
    library.playButton->gameObject()->AddComponent<engine::Image>();
    // The layout group skips inactive children, so the bubble takes no room until it is shown.
    library.descriptionBubble->gameObject()->SetActive(false);

    library.frameLayout = engine::ObjectTemplate("FrameLayout", &BuildRow);
    library.frame = engine::ObjectTemplate("Frame", &BuildFrame);
}

} // namespace

void MediaScene::Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* library = engine::GameObject::Create("ListCanvasController")->AddComponent<ListCanvasController>();
    BuildGrid(*library, QuorUI::MakeCanvas("ListCanvas", {kWidth, kHeight}, 0)->transform());
    BuildVideoCanvas(*library);
    if (auto clip = engine::Resources::Load<engine::AudioClip>(kMusic)) {
        auto* music = engine::GameObject::Create("LibraryMusic")->AddComponent<SetSoundMusic>();
        music->musicClips = {std::move(clip)};
        music->musicVolume = kMusicVolume;
    }
}
