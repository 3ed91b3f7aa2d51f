/*
 * Holds a page dot's image and its two hex colours; TopicSelectPanel switches between them when
 * the page changes.
 */
#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
}

// One page dot of the topic selection.
class TopicImgCell : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> imgColor;
    std::string colorActive = "9349E8";
    std::string colorDeactive = "B9BBBD";

    void SetImgActive(bool active);
};
