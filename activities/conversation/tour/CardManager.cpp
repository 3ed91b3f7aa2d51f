/*
 * Keeps a row of picture cards in step with a list of layered images. SetChoiceImageURL compares
 * the new list with the stored one and clears the old cards on a change; GetSprite then downloads
 * the layers and builds the cards once all have answered. The methods share imageURLs, cardAmount
 * and cardSprites, so the list must be set before sprites are requested.
 */
#include "activities/conversation/tour/CardManager.h"

#include "activities/conversation/tour/CardTwinImage.h"
#include "backend/storage/DownloadFuntion.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

#include <memory>

// Returns true and runs the callback only when the cards need rebuilding. Only layer addresses are
// compared: a new colour, flip or tiling alone does not count as a change.
bool CardManager::SetChoiceImageURL(const std::vector<ScriptImage>& images, const std::function<void()>& callback) {
    cardAmount = static_cast<int>(images.size());
    bool changed = false;
    if (imageURLs.size() > images.size()) {
        // A shorter list empties the store so that the loop refills it: 3 stored and 2 given
        // leaves exactly the 2 new ones.
        imageURLs.clear();
        changed = true;
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i >= imageURLs.size()) {
            imageURLs.push_back(images[i]);
            changed = true;
        } else if (imageURLs[i].imgLayers != images[i].imgLayers) {
            imageURLs[i] = images[i];
            changed = true;
        }
    }
    if (!changed) return false;
    // The old cards go before the callback runs, so it can start building new ones.
    ClearCard();
    if (callback) callback();
    return true;
}

void CardManager::GetSprite(std::function<void()> callback) {
    // One shared count covers all layers of all cards; the callbacks hold it alive until the last
    // has answered.
    auto pending = std::make_shared<int>(ScriptImage::kLayers * cardAmount);
    cardSprites.assign(static_cast<std::size_t>(cardAmount), CardSprite{});
    // Only a lone card with a second or third layer is enlarged.
    const bool big = cardAmount == 1 && (!imageURLs[0].imgLayers[1].empty() || !imageURLs[0].imgLayers[2].empty());
    auto countDown = engine::BindTo(this, [this, pending, big, callback] {
        if (--*pending != 0) return;
        CloneCards(big);
        if (callback) callback();
    });
    // With no cards no layer would ever count down, so the end is reached directly.
    if (*pending == 0) {
        CloneCards(big);
        if (callback) callback();
        return;
    }
    for (int i = 0; i < cardAmount; ++i)
        for (int layer = 0; layer < ScriptImage::kLayers; ++layer) {
            const std::string& address =
                imageURLs[static_cast<std::size_t>(i)].imgLayers[static_cast<std::size_t>(layer)];
            if (address.empty()) {
                countDown();
                continue;
            }
            DownloadFuntion::Instance()->LoadSprite(
                address, engine::BindTo(this, [this, i, layer, countDown](std::shared_ptr<engine::Sprite> sprite) {
                    // A failed download leaves this layer empty but still counts down, otherwise
                    // the cards would never appear.
                    if (sprite) SetSprite(i, layer, std::move(sprite));
                    countDown();
                }));
        }
}

void CardManager::CloneCards(bool isBigSize) {
    if (!cardTemplate || !cardTransform) return;
    engine::GameObject* card = nullptr;
    for (int i = 0; i < cardAmount; ++i) {
        card = engine::Object::Instantiate(cardTemplate, cardTransform.get());
        card->transform()->localPosition({cardDistance * static_cast<float>(i), 0.0f, 0.0f});
        SetCardSprite(*card, i, imageURLs[static_cast<std::size_t>(i)]);
    }
    // Cards are placed from x 0 rightwards, then the parent shifts left by half the row: three
    // cards at 0, d and 2d put the parent at -d.
    SetCardPosition();
    // `card` is the last one made; since the big size is used for a single card, it is that card.
    if (!isBigSize || !card) return;
    engine::Transform* last = card->transform();
    engine::Vector3 at = last->localPosition();
    at.x -= kBigShift;
    last->localPosition(at);
    last->localScale(kBigScale);
}

void CardManager::SetCardPosition() {
    if (!cardTransform) return;
    engine::Vector3 at = cardTransform->localPosition();
    at.x = -cardDistance * static_cast<float>(cardAmount - 1) / 2.0f;
    cardTransform->localPosition(at);
}

void CardManager::SetCardSprite(engine::GameObject& card, int position, const ScriptImage& image) {
    auto* twin = card.GetComponent<CardTwinImage>();
    if (!twin || cardSprites.empty()) return;
    // The remainder keeps the index inside cardSprites even if there are more cards than sprite
    // sets.
    const CardSprite& set = cardSprites[static_cast<std::size_t>(position) % cardSprites.size()];
    for (int layer = 0; layer < ScriptImage::kLayers; ++layer) {
        const auto l = static_cast<std::size_t>(layer);
        twin->SetupSprite(set.spLayers[l], image.colorLayers[l], image.flipLayers[l], image.tilings[l], layer);
    }
}

void CardManager::SetSprite(int index, int layerIndex, std::shared_ptr<engine::Sprite> picture) {
    if (index < 0 || index >= static_cast<int>(cardSprites.size()) || layerIndex < 0 ||
        layerIndex >= ScriptImage::kLayers || !picture)
        return;
    cardSprites[static_cast<std::size_t>(index)].spLayers[static_cast<std::size_t>(layerIndex)] = std::move(picture);
}

void CardManager::ClearCard() {
    if (!cardTransform) return;
    // Runs from last to first so that the remaining indexes stay valid if a child leaves the list
    // at once.
    for (int i = cardTransform->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(cardTransform->GetChild(i)->gameObject());
}

// Emptying imageURLs makes the next non-empty list count as changed, even if it equals the old
// one.
void CardManager::Reset() {
    ClearCard();
    imageURLs.clear();
    cardAmount = 0;
}
