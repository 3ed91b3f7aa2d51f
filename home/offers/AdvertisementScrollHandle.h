#pragma once
#include "home/offers/AdvertisementItem.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

namespace Welcome::UI {

class AdvertisementScrollView;

// Drives the advertisement carousel: one indicator per card, and an advance
// to the next card (round to the first after the last) `time` seconds after
// every selection change, so an untouched carousel keeps turning and a
// manual choice restarts the wait.
class AdvertisementScrollHandle : public engine::MonoBehaviour {
public:
    float time = 10.0f;
    // Set in the scene.
    std::vector<ItemData> items;
    engine::Ref<AdvertisementScrollView> _advertisementScrollView;
    // Its first child is the indicator template; the copies are made from
    // indicatorPrefab, the template that child was made from.
    engine::Ref<engine::GameObject> parentIndicators;
    engine::ObjectTemplate indicatorPrefab;
    std::vector<engine::Ref<engine::Toggle>> carouselIndicators;
    int32_t index = 0;

    // Raises std::out_of_range when parentIndicators has no template child.
    void CreateIndicators(int32_t count);
    void OnSelectionChanged(int32_t index);
    void AnimateCarouselIndicators();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Welcome::UI
