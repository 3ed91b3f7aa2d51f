#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace ESL {

class CoverBook;

// One category's shelf: its label, the row its covers stand in, and the
// side-scroll hint that shows once the row holds more covers than fit.
class BookShelf : public engine::MonoBehaviour {
public:
    static constexpr int kCoversInView = 4;

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> scrollHint;
    int coverCount = 0;

    void SetLabel(const std::string& text);
    // Counts a cover that stayed on the shelf, and shows the hint past kCoversInView.
    void AddCover();
};

} // namespace ESL
