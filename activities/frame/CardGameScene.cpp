#include "activities/frame/CardGameScene.h"
#include "activities/frame/PictureAnswerScene.h"

#include "learning/ActivityBehaviour.h"
#include "learning/ActivityManager.h"
#include "learning/ActivitySceneParts.h"
#include "learning/video/SubTitleManager.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace CardGameScene {

namespace {

constexpr engine::Vector2 kButton{120.0f, 80.0f};
// The home skip button along the top, two buttons in from the right: the canvas fills the screen,
// and its corner is the shared pause button's and a game's own settings button's (as the runner
// keeps its skip button clear of them).
constexpr engine::Vector2 kHomeSkipAt{kWidth / 2.0f - 2.0f * kButton.x, kHeight / 2.0f - kButton.y};
// The subtitle line along the bottom.
constexpr QuorUI::RectLayout kSubtitlePanel = QuorUI::At({0.0f, -kHeight / 2.0f + 80.0f}, {kWidth, 120.0f});
constexpr engine::Vector2 kSubtitleLine{kWidth - 200.0f, 100.0f};
// The side of the built-in plain pictures.
constexpr int kPlainSide = 4;

} // namespace

void BuildSubtitles(engine::Transform* canvas) {
    engine::RectTransform* root = QuorUI::MakeRect("SubtitleCanvas", canvas, {kWidth, kHeight});
    root->gameObject()->SetActive(false);
    engine::RectTransform* panel = QuorUI::MakeRect("Panel", root, kSubtitlePanel);
    auto* subtitles = root->gameObject()->AddComponent<SubTitleManager>();
    subtitles->objSubTitlePanel = panel->gameObject();
    subtitles->subTxt = QuorUI::MakeWith<engine::Text>("Line", panel, kSubtitleLine);
    subtitles->subTxt->raycastTarget(false);
    root->gameObject()->SetActive(true);
}

void Build(const std::function<ActivityBehaviour*(engine::GameObject&)>& addWrapper) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("CardGameCanvas", 0, {kWidth, kHeight});
    engine::Transform* root = canvas->transform();
    engine::RectTransform* games = QuorUI::MakeRect("GameLayer", root, {kWidth, kHeight});
    QuorUI::Stretch(games);
    BuildSubtitles(root);
    PictureAnswerScene::BuildEffects();

    ActivitySceneParts::AddHomeSkip(root, kButton, kHomeSkipAt);

    // The activity starts once every scene object is there: its manager waits for the first frame.
    engine::GameObject* activity = engine::GameObject::Create("Activity");
    activity->SetActive(false);
    activity->AddComponent<ActivityManager>();
    addWrapper(*activity)->baseCanvas = games->gameObject();
    activity->SetActive(true);
}

std::string CopyName(const std::string& templateName) {
    const std::size_t slash = templateName.rfind('/');
    return slash == std::string::npos ? templateName : templateName.substr(slash + 1);
}

std::shared_ptr<engine::Sprite> PlainSprite(engine::Color colour) {
    auto texture = std::make_shared<engine::Texture2D>(kPlainSide, kPlainSide);
    texture->SetPixels(std::vector<engine::Color>(kPlainSide * kPlainSide, colour));
    texture->Apply();
    return engine::Sprite::Create(texture, {0.0f, 0.0f, static_cast<float>(kPlainSide), static_cast<float>(kPlainSide)},
                                  {0.5f, 0.5f});
}

} // namespace CardGameScene
