#pragma once
#include "activities/conversation/tour/TourMemory.h"
#include "foundation/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

// The row of 3D picture cards of the current line.
class CardManager : public Singleton<CardManager> {
public:
    struct CardSprite {
        std::array<std::shared_ptr<engine::Sprite>, ScriptImage::kLayers> spLayers;
    };

    static constexpr float kBigShift = 1.0f;
    static constexpr engine::Vector3 kBigScale{17.0f, 17.0f, 10.0f};

    std::vector<ScriptImage> imageURLs;
    std::vector<CardSprite> cardSprites;
    engine::ObjectTemplate cardTemplate;
    engine::Ref<engine::Transform> cardTransform;
    engine::Ref<engine::GameObject> cardRenderer;
    int cardAmount = 0;
    float cardDistance = 1.2f;

    // Takes the pictures; false (and nothing changes) when they are the ones shown.
    bool SetChoiceImageURL(const std::vector<ScriptImage>& images, const std::function<void()>& callback);
    // Downloads the pictures, builds the cards, then calls back.
    void GetSprite(std::function<void()> callback);
    void CloneCards(bool isBigSize);
    void SetCardPosition();
    void SetSprite(int index, int layerIndex, std::shared_ptr<engine::Sprite> picture);
    void SetActiveCardRenderer(bool value) {
        if (cardRenderer) cardRenderer->SetActive(value);
    }
    void ClearCard();
    void Reset();

private:
    // The card at position of the row takes that position's pictures.
    void SetCardSprite(engine::GameObject& card, int position, const ScriptImage& image);
};
