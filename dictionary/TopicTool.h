#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <vector>

// The topic bar: a home button, then one button per topic, each after an
// arrow but the first. A tap on topic i (the home button counts as topic 0)
// plays "Click", runs that topic's action and removes every topic after it.
class TopicTool : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Transform> content; // the row the topic buttons go into

    // Destroys every topic button and forgets their actions.
    void Reset();
    // Appends a topic button showing the translation of key.
    void SetTopic(const std::string& key, std::function<void()> action);
    // The topics shown, as their keys.
    const std::vector<std::string>& Topics() const { return keys; }

    // The bar on a row of its own under parent, its home button at the left.
    static TopicTool* Build(engine::Transform* parent);

protected:
    void Awake() override;

private:
    void Tap(std::size_t index);

    std::vector<engine::Ref<engine::GameObject>> buttons;
    std::vector<std::function<void()>> actions;
    std::vector<std::string> keys;
};
