#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <cstdint>
#include <string>

class ResultParticleManage;

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace EatingGame {

// A plate of the turning table: the food it holds and its count, shown on a badge that follows
// the plate on the canvas, or the shop button while it holds none.
class Plate : public engine::MonoBehaviour {
public:
    bool isNotEmptyPlate = false;
    std::string itemID;
    engine::Ref<engine::GameObject> foodObj;
    std::string foodName, foodNameChinese;
    std::int32_t amount = 0;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> imgAmount;
    engine::Ref<engine::GameObject> shop;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::RectTransform> parentRectTransform;
    engine::Ref<engine::RectTransform> rectTransform;
    float OffsetCharacterWidth = 0.0f;
    float OffsetCharacterHeight = 3.0f;

    bool NotEmptyPlate() const { return isNotEmptyPlate; }
    void NotEmptyPlate(bool value) { isNotEmptyPlate = value; }
    const std::string& ItemID() const { return itemID; }
    engine::GameObject* FoodObject() const { return foodObj.get(); }
    const std::string& FoodName() const { return foodName; }
    const std::string& FoodNameChinese() const { return foodNameChinese; }
    std::int32_t Amount() const { return amount; }
    void Amount(std::int32_t value) { amount = value; }
    engine::Text* AmountText() const { return amountText.get(); }
    engine::Image* ImageAmount() const { return imgAmount.get(); }
    engine::GameObject* Shop() const { return shop.get(); }
    // The shop plate never holds food.
    bool IsPlateShop() const;
    // The plate's food anchor, its first child.
    engine::Transform* Anchor() const;

    void SetAmountText(std::int32_t value);
    // The badge picture and its count shown or hidden.
    void ShowBadge(bool shown);
    // The plate's mesh switched on or off; with `collider`, its box collider too.
    static void ShowMesh(Plate& plate, bool shown, bool collider = false);

protected:
    void Update() override;
};

// The shop button of an empty plate: a press not over the interface opens the playroom's food
// shop, whose purchases go onto the table.
class EatingGameShop : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    engine::Ref<ResultParticleManage> resultParticleManage;

    void OnMouseDown() override;
};

} // namespace EatingGame
