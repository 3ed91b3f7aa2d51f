#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// One game of the editor's list: its category and a button per blueprint,
// each named by the blueprint's id.
class BezierCategoryItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> _title;
    engine::ObjectTemplate _blueprintItemTemp; // a button with a text
    float entryHeight = 0.0f;
    std::function<void(engine::GameObject*)> onSelect; // an entry pressed, with its object

    void Init(const std::string& title, const std::vector<std::pair<std::string, std::string>>& items);
};
