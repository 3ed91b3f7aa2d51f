#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
}

namespace HideAndSeek {

// One entry of the hint strip: a word still hidden and its picture.
class HintData : public engine::MonoBehaviour {
public:
    std::string objName;
    engine::Ref<engine::Image> imag;
};

} // namespace HideAndSeek
