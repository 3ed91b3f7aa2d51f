#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>

namespace WordWalk {

// One stage node of the progress row, with the badge of the players standing on it.
class Node : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform; // set on the template
    engine::Ref<engine::Text> amountText;             // set on the template
    engine::Ref<engine::GameObject> symbol;           // set on the template: the badge
    engine::Ref<engine::Image> m_Img;                 // set on the template
    std::int32_t amount = 0;

    // The badge shows the number of players, hidden below one.
    void ProcessUI();
    void SetSprite(std::shared_ptr<engine::Sprite> picture);
    void SetAmountPrepleInNode(std::int32_t count);
};

} // namespace WordWalk
