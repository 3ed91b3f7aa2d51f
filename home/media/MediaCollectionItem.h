#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// A category tab of the media library: grey until it is selected.
class MediaCollectionItem : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    // Set on the object template.
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> _loadingImg;

    const std::string& Id() const { return id_; }
    void Id(std::string value) { id_ = std::move(value); }

    void SetUp(const std::string& id, const std::string& category, const std::string& url);
    void Select();
    void Unselect();
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    std::string id_;
};
