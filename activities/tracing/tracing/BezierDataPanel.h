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
class Transform;
} // namespace engine
class BezierCategoryItem;

// The editor's list of games, one category item each, of blueprint buttons.
class BezierDataPanel : public engine::MonoBehaviour {
public:
    engine::ObjectTemplate _categoriesTemp; // a BezierCategoryItem
    engine::Ref<engine::Transform> _content;
    std::vector<engine::Ref<BezierCategoryItem>> dataList;
    std::function<void(engine::GameObject*)> onSelect; // what an entry calls when pressed

    void AddData(const std::string& title, const std::vector<std::pair<std::string, std::string>>& items);
    void ClearData(const std::function<void()>& callback);
    // Highlights, in each item, the first button named by the id.
    void SelectData(const std::string& id);
};
