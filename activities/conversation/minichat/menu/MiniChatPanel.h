#pragma once
#include "learning/UnitInfo.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace MiniChat {

class MCActivityLayoutController;
class MCLessonLayoutController;

// The panel that slides in from the side of the mini-chat menu with the
// lessons of the playground's story-game unit and, once one is chosen, its
// activities, each marked when the child has played it. Whether it was left
// open is a stored preference; whether a lesson's activities were showing
// is kept for the run. None in the client organisation's edition.
class MiniChatPanel : public Singleton<MiniChatPanel> {
public:
    static constexpr std::int32_t kPanelOrder = 20;

    // Ids of the activities the child has played.
    static inline std::vector<std::string> userActivitysData;
    // A lesson's activities were showing.
    static inline bool lastSelect = false;

    // Set in the scene.
    engine::Ref<MCLessonLayoutController> lessonLayoutController;
    engine::Ref<MCActivityLayoutController> activityLayoutController;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> switchButton;
    engine::Ref<engine::GameObject> bgObject;
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::RectTransform> panelTrf;
    float durationAnim = 0.5f;

    // The lessons shown; none until loaded.
    std::optional<std::vector<LessonInfo>> lessonInfoGameList;
    // The closed position.
    engine::Vector3 oriPos;
    // The dimming layer behind the open panel.
    engine::Ref<engine::GameObject> blocker;

    // The stored preference "ActiveMiniChatPanel" (open when absent).
    static bool IsActivePanel();
    static void IsActivePanel(bool value);
    static bool IsPlayed(const std::string& id);

    // Loads the played games and the lessons unless they are loaded.
    void Initiate();
    void PrepareData();
    void LessonSetup();
    // Shows the activities of the lesson (nothing for none).
    void SelectLesson(const LessonInfo* info);
    void BackToHomePage();
    virtual void Show();
    virtual void Hide();
    // A dimming layer under root at the sorting order; a tap on it runs the action.
    engine::GameObject* CreateBlocker(engine::Transform* root, std::int32_t orderLayer, std::function<void()> action);

protected:
    void Start() override;

private:
    engine::Task<void> OnUserStoryGame(std::optional<std::string> reply);
};

} // namespace MiniChat
