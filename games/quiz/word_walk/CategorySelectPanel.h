#pragma once
#include "games/quiz/word_walk/QuestionsData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace WordWalk {

class CategorySelectItem;

// The host's category picker of a room: a row a category, at most three
// chosen, each shown as a chip that takes it back. No room opens it here.
class CategorySelectPanel : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kMaxSelected = 3;
    using ConfirmCallback = std::function<void(const std::vector<GameCategory::Data>&)>;

    // A chosen category's chip.
    struct SelectedItem {
        engine::Ref<engine::GameObject> chip;
        GameCategory::Data data;
    };

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Text> numberText;
    engine::ObjectTemplate tempSelectItem;   // a CategorySelectItem
    engine::ObjectTemplate tempSelectedItem; // a chip: a button with a text
    engine::Ref<engine::Transform> selectHolder;
    engine::Ref<engine::Transform> selectedHolder;
    engine::OrderedMap<std::string, engine::Ref<CategorySelectItem>> categories; // by name
    engine::OrderedMap<std::string, SelectedItem> selectedDict;                  // by name

    // The rows anew, one a category.
    void Setup(const std::vector<GameCategory::Data>& list);
    // Shows the picker; confirm passes the chosen categories on and hides it, and does nothing with none chosen.
    void Show(ConfirmCallback callback);
    void Hide();
    void CloseButtonEnable(bool enable);
    void AddCloseBtnMethod(std::function<void()> action);
    void OnSelected(CategorySelectItem& item, const GameCategory::Data& data);
    void Unselected(const std::string& name);
    void DisplayText();
    void ClearItem();

protected:
    void Start() override;
};

} // namespace WordWalk
