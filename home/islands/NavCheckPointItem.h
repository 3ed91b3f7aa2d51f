#pragma once
#include "learning/HomeCellData.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

// One island of the route map: a group's title, picture and stage. Tapping
// it makes the group the child's current home group.
class NavCheckPointItem : public engine::MonoBehaviour {
public:
    enum class Stage : std::int32_t { disable = 0, active = 1, complete = 2 };

    static constexpr float kStageTime = 0.2f;
    static constexpr float kEffectDelay = 0.1f;

    // Set on the template.
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Image> m_Img;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // by stage
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::Image> icon;

    HomeGroupData cellGroupData;

    // Title, picture in the bubble once it arrives, stage by the pass mark, tap handler.
    void Setup(const HomeGroupData& group);
    // The level's percent, rounded half to even, as "{0}%".
    void Setup(const HomeDataCenter::LevelData& level);
    // Shows the stage's island and grows the checkpoint in.
    void AnimSetStage(Stage stage);
    // Shrinks the checkpoint, swaps the island, pops the effect for the
    // active stage and grows it back.
    void AnimChanceStage(Stage stage);
    void Hide();

private:
    void ShowStage(Stage stage);
    void OnTap();
};
