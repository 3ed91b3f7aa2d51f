/*
 * Builds the home scene first and then hangs dictionary parts on the finished tree, since both are
 * placed by searching the scene's root objects. Word pages go under CanvasUI2 and a topic bar
 * under the mini-chat page, if there is one. The page reaches the bar through two static callbacks
 * set here.
 */
#include "app/HomeSceneParts.h"

#include "dictionary/TopicTool.h"
#include "dictionaryscreens/browser/DictionaryScene.h"
#include "home/minichat/MiniChatPanel.h"
#include "home/scene/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace vorlex {
namespace {

TopicTool* SceneTopicBar() { return engine::Object::FindObjectOfType<TopicTool>(true); }

} // namespace

void BuildHomeScene(engine::Scene scene) {
    newLearningPath::HomeScene::Build(scene);
    // A dictionary cell tapped on the home page opens its word page over it.
    for (engine::GameObject* root : scene.GetRootObjects())
        if (root->name() == "CanvasUI2") DictionaryScene::BuildWordManager(root->transform());
    newLearningPath::MiniChatPanel* page = nullptr;
    for (engine::GameObject* root : scene.GetRootObjects())
        if (!page) page = root->GetComponentInChildren<newLearningPath::MiniChatPanel>(true);
    if (!page) return;
    static_cast<engine::RectTransform*>(TopicTool::Build(page->transform())->transform())
        ->anchoredPosition({0.0f, 300.0f});
    // Both callbacks search for the bar on each call instead of holding a pointer, because these
    // statics can outlive the scene's objects.
    newLearningPath::MiniChatPanel::resetTopics = [] {
        if (TopicTool* bar = SceneTopicBar()) bar->Reset();
    };
    newLearningPath::MiniChatPanel::setTopic = [](const std::string& key, std::function<void()> action) {
        if (TopicTool* bar = SceneTopicBar()) bar->SetTopic(key, std::move(action));
    };
}

} // namespace vorlex
