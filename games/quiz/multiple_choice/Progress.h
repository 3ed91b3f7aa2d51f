#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Quiz {

// The progress bar: one segment a question, coloured as its round ends.
class Progress : public engine::MonoBehaviour {
public:
    engine::ObjectTemplate barClone; // one segment, set in the scene
    std::vector<engine::Ref<engine::GameObject>> barList;
    engine::Ref<engine::GameObject> currentObj;

    // One segment for each of `questions`, made once.
    void CloneProgressBar(std::size_t questions);
    void ShowProgress();
    // The picture of segment `round`, if there is one.
    engine::Image* Segment(std::int32_t round) const;
};

} // namespace Quiz
