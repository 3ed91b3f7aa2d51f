#pragma once
#include "activities/cards/dragcombo/DragComboData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace DragCombo {

class DragComboBoard;
class DragComboItem;

// One group of the board playing one set: its container and the choices of
// the current node; enough accepted choices move it to the next node, and
// after the last node it raises OnPlayed.
class DragComboItemGroup : public engine::MonoBehaviour {
public:
    engine::Ref<DragComboBoard> board; // given by the manager that lays the group out
    engine::Event<> OnPlayed;
    ComboSet m_ComboSet;
    std::int32_t index = 0;
    std::int32_t currentCorrect = 0;
    engine::Ref<DragComboItem> container;
    std::vector<engine::Ref<DragComboItem>> choiceUse;
    std::deque<engine::Ref<DragComboItem>> choicePool;

    engine::IEnumerator Setup(ComboSet set);
    void Correct();
    void NextNodeIndex();
    void SetNewContainerData(const ComboNode::Container& data, std::function<void()> callback);
    void SetNewContainerData(const ComboNode::SubContainer& data, std::function<void()> callback);
    DragComboItem* GetChoiceFromPool();
    void SetToPool(DragComboItem* item);
    void HideAllItem(std::function<void()> callback);
    void ClearUnUse();

private:
    // The count a node needs: its correct_count, or every real choice when 0 or less.
    static std::int32_t Needed(const ComboNode& node);
    DragComboItem* TakeChoice(const ComboNode::Choice& choice);
    engine::IEnumerator HideThenBuild(std::function<void()> callback);
    void BuildNode();
    engine::IEnumerator HideIdleNextFrame();
};

} // namespace DragCombo
