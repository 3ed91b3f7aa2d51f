/*
 * Plays the nodes of one set in order with one container and a pool of choice items. Setup builds
 * the first node; each accepted choice then comes in through SetNewContainerData and afterwards
 * Correct, which counts currentCorrect down. At zero NextNodeIndex returns the choices to the pool
 * for BuildNode to reuse or, after the last node, raises OnPlayed. The board must be given before
 * Setup, which instantiates its itemPrefab.
 */
#include "activities/cards/dragcombo/DragComboItemGroup.h"
#include "activities/cards/dragcombo/DragComboItem.h"
#include "activities/cards/dragcombo/DragComboBoard.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace DragCombo {

// With three real choices a correct_count of 2 needs 2, while 5 and 0 both need 3. A node of fakes
// alone needs 0 and is passed without a choice.
std::int32_t DragComboItemGroup::Needed(const ComboNode& node) {
    const auto real = static_cast<std::int32_t>(std::count_if(
        node.choices.begin(), node.choices.end(), [](const ComboNode::Choice& c) { return !c.is_fake_choice; }));
    // A count above the node's real choices could never be reached: every real choice completes it then.
    return node.container.correct_count > 0 ? std::min(node.container.correct_count, real) : real;
}

engine::IEnumerator DragComboItemGroup::Setup(ComboSet set) {
    m_ComboSet = std::move(set);
    index = 0;
    // An empty set still reports as played, since the manager counts one OnPlayed per group.
    if (m_ComboSet.nodes.empty()) {
        OnPlayed.Invoke();
        co_return;
    }
    const ComboNode& node = m_ComboSet.nodes.front();
    engine::GameObject* copy = engine::Object::Instantiate(board->itemPrefab, transform());
    copy->SetActive(true);
    // This container serves every node; BuildNode sets it up again instead of making another.
    container = copy->GetComponent<DragComboItem>();
    container->m_DragComboItemGroup = this;
    container->board = board;
    container->Setup(node.container, node.container_outline_color, nullptr);
    container->Show();
    currentCorrect = Needed(node);
    for (const ComboNode::Choice& choice : node.choices) {
        DragComboItem* item = TakeChoice(choice);
        co_await engine::NextFrame{};
        if (item) item->Show();
    }
    // No Correct will come for a node that needs none, so it is passed here.
    if (currentCorrect <= 0) NextNodeIndex();
}

DragComboItem* DragComboItemGroup::TakeChoice(const ComboNode::Choice& choice) {
    DragComboItem* item = GetChoiceFromPool();
    if (!item) return nullptr;
    // Active before Setup, which starts a coroutine on the item; a pooled one may have been
    // deactivated.
    item->gameObject()->SetActive(true);
    item->m_DragComboItemGroup = this;
    item->board = board;
    item->Setup(choice);
    item->isCorrect = !choice.is_fake_choice;
    choiceUse.emplace_back(item);
    // The last sibling is drawn last, so the new choice lies over the container and earlier
    // choices.
    item->transform()->SetAsLastSibling();
    return item;
}

DragComboItem* DragComboItemGroup::GetChoiceFromPool() {
    while (!choicePool.empty()) {
        engine::Ref<DragComboItem> pooled = choicePool.front();
        choicePool.pop_front();
        if (pooled) return pooled.get();
    }
    engine::Debug::Log("DragComboItemGroup : GetChoiceFromPool");
    engine::GameObject* copy = engine::Object::Instantiate(board->itemPrefab, transform());
    return copy->GetComponent<DragComboItem>();
}

void DragComboItemGroup::SetToPool(DragComboItem* item) {
    // An accepted choice comes here from ForceHide and again from HideThenBuild; listed twice, one
    // item would be handed out as two choices.
    if (std::find(choicePool.begin(), choicePool.end(), engine::Ref<DragComboItem>(item)) == choicePool.end())
        choicePool.emplace_back(item);
}

void DragComboItemGroup::SetNewContainerData(const ComboNode::Container& data, std::function<void()> callback) {
    if (container) container->Setup(data, "", std::move(callback));
}

void DragComboItemGroup::SetNewContainerData(const ComboNode::SubContainer& data, std::function<void()> callback) {
    // The empty hex keeps the outline colour taken from the first node.
    if (container) container->Setup(data, "", std::move(callback));
}

void DragComboItemGroup::Correct() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("Correct");
    // With 2 needed, the first choice leaves 1 and the second leaves 0, which ends the node.
    if (--currentCorrect <= 0) NextNodeIndex();
}

void DragComboItemGroup::NextNodeIndex() {
    ++index;
    if (static_cast<std::size_t>(index) < m_ComboSet.nodes.size()) {
        // Stays up while the choices are swapped, until HideIdleNextFrame lowers it.
        board->BlockSetup(true);
        HideAllItem([this] { BuildNode(); });
        return;
    }
    ClearUnUse();
    OnPlayed.Invoke();
}

void DragComboItemGroup::HideAllItem(std::function<void()> callback) {
    StartCoroutine(HideThenBuild(std::move(callback)));
}

engine::IEnumerator DragComboItemGroup::HideThenBuild(std::function<void()> callback) {
    co_await engine::WaitForEndOfFrame{};
    for (auto item = choiceUse.rbegin(); item != choiceUse.rend(); ++item) {
        if (!*item) continue;
        if ((*item)->IsShow()) (*item)->Hide();
        SetToPool(item->get());
    }
    // Emptied before the callback, because BuildNode fills the list again for the next node.
    choiceUse.clear();
    if (callback) callback();
}

void DragComboItemGroup::BuildNode() {
    const ComboNode& node = m_ComboSet.nodes[static_cast<std::size_t>(index)];
    if (container) container->SetupSize(false);
    currentCorrect = Needed(node);
    if (container) {
        container->Setup(node.container, "", nullptr);
        container->Show();
    }
    for (const ComboNode::Choice& choice : node.choices)
        if (DragComboItem* item = TakeChoice(choice)) item->Show();
    StartCoroutine(HideIdleNextFrame());
}

engine::IEnumerator DragComboItemGroup::HideIdleNextFrame() {
    co_await engine::NextFrame{};
    // BuildNode has taken back the items it needs, so those still pooled and not in use are left
    // over.
    for (const engine::Ref<DragComboItem>& pooled : choicePool)
        if (pooled && !pooled->isUse) pooled->gameObject()->SetActive(false);
    board->BlockSetup(false);
    if (currentCorrect <= 0) NextNodeIndex();
}

// Choices go whether used or not, while the container stays on screen.
void DragComboItemGroup::ClearUnUse() {
    for (const engine::Ref<DragComboItem>& item : choiceUse)
        if (item) item->gameObject()->SetActive(false);
    for (const engine::Ref<DragComboItem>& pooled : choicePool)
        if (pooled && !pooled->isUse) pooled->gameObject()->SetActive(false);
}

} // namespace DragCombo
