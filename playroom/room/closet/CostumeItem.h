#pragma once
#include "playroom/room/closet/CostumeData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Assets::ClosetRoom {

// A cell of the closet's catalogue: the costume's icon and name, its price while it is locked,
// and the "new" badge of a costume a reward unlocked.
class CostumeItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::GameObject> notiImage; // optional
    CostumeData Info;
    std::function<void(std::string)> OnClick;
    Stage stage = Stage::None;

    void Setup(const CostumeData& data, std::function<void(std::string)> onClick);
    void UpdateStage();

protected:
    void Awake() override;
};

} // namespace Assets::ClosetRoom
