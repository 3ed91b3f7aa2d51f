#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Sprite;
} // namespace engine
class CardDisplay;

// A connected pair in its slot: the two pictures side by side.
class CardSlot : public engine::MonoBehaviour {
public:
    // Set on the template.
    engine::Ref<engine::Image> sprLeftImg, sprRightImg;
    engine::Ref<engine::GameObject> leftObj, rightObj;
    engine::Ref<engine::RectTransform> leftCard, rightCard;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    int pairs = 0; // given by the row: the connections of the game, which set the spacing

    // Places the two pictures, then hides both halves again.
    void SetSprite(std::shared_ptr<engine::Sprite> left, std::shared_ptr<engine::Sprite> right,
                   engine::RectTransform* positionRect);
    void SetActive(bool active);
};

// The row of connections of the connect-node game: one slot a connection,
// filled left to right.
class ConnectNodeCorrect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> correctSlot; // set in the scene
    engine::ObjectTemplate prefabSlot;              // set in the scene
    engine::ObjectTemplate prefabCardImg;           // set in the scene: carries a CardSlot
    std::vector<engine::Ref<engine::RectTransform>> rectList;
    std::vector<engine::Ref<CardSlot>> imageCardList;
    int count = 0;
    int connections = 0; // the slots the game needs

    void InitNodeSlot(int slot);
    void AddCorrectCard(CardDisplay* left, CardDisplay* right);
    // Shows every filled slot and the row's own image.
    void SetActiveAtConnenetNodeEndGame();
};
