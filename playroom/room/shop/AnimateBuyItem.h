#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace NewShopUI {

// The coins of a purchase flying from the spending panel to the coin bar: one token per ten
// and one per unit above, each lowering both balance texts by its worth as it goes.
class AnimateBuyItem : public engine::MonoBehaviour {
public:
    static constexpr float kTokenGap = 0.2f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kBarDelay = 0.5f;

    // Set on the object.
    engine::ObjectTemplate coinShow;
    engine::Ref<engine::Animator> coinShowPanel;
    engine::Ref<engine::Text> textShow;
    engine::Ref<engine::GameObject> itemObject;
    engine::Ref<engine::Image> coinItem;
    engine::Ref<engine::Image> coinBar;
    engine::Ref<engine::Text> coinTextItem;
    engine::Ref<engine::ParticleSystem> smokeFx;

    std::vector<engine::Ref<engine::GameObject>> coinShowList;
    std::int32_t priceItem = 0;
    std::int32_t animatePriceCount = 0;
    std::int32_t coinCountDivide = 0;
    std::int32_t coinCountMod = 0;
    bool isMore10 = false;
    std::function<void()> OnAnimateFinish;

    engine::GameObject* ItemObject() const { return itemObject.get(); }
    engine::Image* CoinItem() const { return coinItem.get(); }
    engine::Image* CoinBar() const { return coinBar.get(); }
    engine::Text* CoinTextItem() const { return coinTextItem.get(); }

    // The tokens of the price; the callback is not used.
    void Init(std::int32_t price, std::function<void()> callback);
    void AnimateCoin(std::function<void()> callback);

private:
    engine::IEnumerator Token(std::int32_t i);
    engine::IEnumerator Finish();
    // What token i is worth.
    std::int32_t Worth(std::int32_t i) const { return isMore10 && i < coinCountDivide ? 10 : 1; }
};

} // namespace NewShopUI
