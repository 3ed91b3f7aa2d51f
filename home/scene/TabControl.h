#pragma once
#include "backend/scenes/SceneName.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
} // namespace engine

// Sets up the bottom bar of the home scene: which page tabs and which
// buttons to other parts of the app show follows the remote configuration's
// `tab_menu`; the buttons leave the home scene for their scene.
class TabControl : public engine::MonoBehaviour {
public:
    // The preference the playroom tutorial writes "true" into when it ends.
    static constexpr const char* kPlayroomTutorialKey = "ZereZore3VTutorial";

    // The room the saved cast left the selected character in, the playroom
    // scene when the cast is missing or has no entry for it. Set by the
    // playroom; unset, the playroom scene opens.
    static inline std::function<SceneName()> savedPlayroomScene;
    // Clears the selected assignment of the school edition; set by the school edition.
    static inline std::function<void()> clearAssignment;

    // Set in the scene; minichatBtn may be absent, the last two are unused.
    engine::Ref<engine::GameObject> homePageBtn;
    engine::Ref<engine::GameObject> minichatBtn;
    engine::Ref<engine::GameObject> playgroundBtn;
    engine::Ref<engine::Button> chatRoomBtn;
    engine::Ref<engine::Button> liveClassBtn;
    engine::Ref<engine::Button> NewliveClassBtn;
    engine::Ref<engine::Button> pronunciationBtn;
    engine::Ref<engine::Button> shortStoryBtn;
    engine::Ref<engine::Button> liveSteamBtn;

    // The playroom entry, also of the home page's playroom cells: the tour while it is due,
    // else the room the selected character was left in.
    static void OpenChatRoom();

protected:
    void Start() override;
};
