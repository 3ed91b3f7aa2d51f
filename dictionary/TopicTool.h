#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <vector>

// The topic bar: a row of crumbs, one per level the child has entered, each
// after an arrow but the first. Tapping a crumb goes back to its level and
// removes the crumbs after it; the home button goes back to the first crumb.
class TopicTool : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::Transform> content; // the row the crumbs go into

    // Appends a crumb showing the translation of the key.
    void SetTopic(const std::string& txt, std::function<void()> callback);
    // Appends a crumb showing the text as it is.
    void SetTopicNoneLocalization(const std::string& txt, std::function<void()> callback);
    // Plays "Click"; runs crumb index's action and removes the crumbs after it.
    void CallFuntionIndex(int index);
    // Removes every crumb.
    void Reset();
    // The objects of a new crumb after the existing ones; returns the crumb.
    engine::GameObject* CreateItem();

    // The crumbs' texts as given, in order.
    const std::vector<std::string>& Topics() const { return keys; }
    // The objects of each crumb: its arrow when it has one, then the crumb.
    const std::vector<std::vector<engine::Ref<engine::GameObject>>>& ActiveObject() const { return activeObject; }

    // The bar on a row of its own under parent, its home button at the left.
    static TopicTool* Build(engine::Transform* parent);

protected:
    void Start() override;

private:
    void AddCrumb(const std::string& txt, bool localised, std::function<void()> callback);

    std::vector<std::function<void()>> actions;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> activeObject;
    std::vector<std::string> keys;
};
