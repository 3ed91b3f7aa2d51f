#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class StoryManager;

// The scene's side of the story list: once the story lessons are loaded it
// opens the list, makes the tag "All" and one tag per lesson name, and
// selects the first; the back button leads home.
class StoryListPage : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<StoryManager> list;

protected:
    void Start() override;

private:
    engine::Task<void> Open();
};
