#pragma once
#include "activities/tracing/flying/FlyingGameData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace FlyingGame {
class FlyingGameManager;
}

// The counter of one target in the strip at the top: its picture, the number
// caught so far, a slash and the number needed, each number drawn in three
// stacked layers whose outline takes the set's theme colour.
class FlyingGameItemScore : public engine::MonoBehaviour {
public:
    FlyingGame::ItemData itemData;
    std::string hexTheme;
    engine::Ref<FlyingGame::FlyingGameManager> flyingGameManager;
    // Set on the template.
    engine::Ref<engine::Image> scoreItemImage;
    engine::Ref<engine::Image> currentCountShadowImg, currentCountStrokeImg, currentCountNormalImg;
    engine::Ref<engine::Image> backSlashShadowImg, backSlashStrokeImg, backSlashNormalImg;
    engine::Ref<engine::Image> collectCountShadowImg, collectCountStrokeImg, collectCountNormalImg;
    std::int32_t currentCollected = 0;
    engine::Color themeColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Initiate();
    void setCurrentSprite();
    void Score();

private:
    engine::IEnumerator Pulse(engine::RectTransform* layer, bool counts);
};
