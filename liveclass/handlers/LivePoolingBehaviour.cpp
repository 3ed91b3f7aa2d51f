/*
 * Keeps one UI object per resource id, built on first request and placed by the percent bounds of
 * its image data. poolObjects is the shared state: GetPoolObject fills it, while Remove and
 * Dispose destroy the objects and drop their entries.
 */
#include "liveclass/handlers/LivePoolingBehaviour.h"

#include "liveclass/control/LiveDataControl.h"
#include "liveclass/handlers/ActionNumbers.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace LiveClass {

engine::GameObject* LivePoolingBehaviour::GetPoolObject(const std::string& resId) {
    // An entry whose object has been destroyed elsewhere counts as missing; a new object is built
    // and replaces it below.
    if (auto found = poolObjects.find(resId); found != poolObjects.end() && found->second) return found->second.get();
    const std::optional<LiveResourceData> resource = LiveDataControl::Instance()->GetResouuceById(resId);
    const std::optional<LiveImageData> image = resource ? resource->MapData<LiveImageData>() : std::nullopt;
    if (!image) throw std::invalid_argument("no picture resource '" + resId + "'");
    engine::RectTransform* rect = QuorUI::MakeRect(resId, transform(), QuorUI::Fill());
    rect->localPosition({0.0f, 0.0f, 0.0f});
    rect->localScale({1.0f, 1.0f, 1.0f});
    // Percent of the parent becomes an anchor fraction, so min_x "25" gives 0.25; a missing or
    // unreadable bound throws.
    rect->anchorMin({RequiredDecimal(image->min_x, "min_x") / 100.0f, RequiredDecimal(image->min_y, "min_y") / 100.0f});
    rect->anchorMax({RequiredDecimal(image->max_x, "max_x") / 100.0f, RequiredDecimal(image->max_y, "max_y") / 100.0f});
    rect->sizeDelta({0.0f, 0.0f});
    rect->anchoredPosition({0.0f, 0.0f});
    poolObjects[resId] = rect->gameObject();
    return rect->gameObject();
}

void LivePoolingBehaviour::Remove(const std::string& resId) {
    const auto found = poolObjects.find(resId);
    if (found == poolObjects.end()) return;
    if (found->second) engine::Object::Destroy(found->second.get());
    poolObjects.erase(resId);
}

void LivePoolingBehaviour::Dispose() {
    for (auto& [id, obj] : poolObjects)
        if (obj) engine::Object::Destroy(obj.get());
    poolObjects.clear();
}

} // namespace LiveClass
