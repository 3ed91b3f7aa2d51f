#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace ArrowPath {

class SPGameManager;
class SPUIGameManager;

// The round panel: the picture and the word of the item the child looks for.
class CollectRound : public engine::MonoBehaviour {
public:
    engine::Ref<SPGameManager> manager; // set in the scene
    engine::Ref<SPUIGameManager> ui;
    std::string getItemUri;
    engine::Ref<engine::Image> showItemCollect;
    engine::Ref<engine::Text> itemName;

    // Shows the item of the current round.
    void SetItemNewRound();

protected:
    void Start() override { SetItemNewRound(); }
};

// The panel of a collected item: its picture, shadow and word, with its show animation.
class SpShowItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kShowState = "ShowItem";

    engine::Ref<engine::Animator> frameAnimation; // set in the scene
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> itemImageShadow;
    engine::Ref<engine::Text> itemText;

    engine::Image* ItemImage() const { return itemImage.get(); }
    engine::Image* ItemImageShadow() const { return itemImageShadow.get(); }
    engine::Text* ItemText() const { return itemText.get(); }

    // Shows the panel and plays its show.
    void PlayShowItem();
};

} // namespace ArrowPath
