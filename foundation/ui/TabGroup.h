#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystemUnityEvent.h"

#include <vector>

namespace Quor::TabSystem {

class TabGroup;

// One tab of a TabGroup. It joins its group before its first frame and
// forwards clicks, enters and exits to it; without a group it does nothing.
// Subclasses add their look in Select and Deselect and call these.
class TabButton : public engine::MonoBehaviour,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerClickHandler,
                  public engine::IPointerExitHandler {
public:
    engine::Ref<TabGroup> tabGroup;  // set in the scene
    engine::UnityEvent<> onTabSelected;
    engine::UnityEvent<> onTabDeselected;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    virtual void Select();
    virtual void Deselect();

protected:
    void Start() override;
};

// Keeps at most one tab selected, shows page i for tab i and hides the other
// pages, and raises onSelectedIndex with the selected index.
class TabGroup : public engine::MonoBehaviour {
public:
    class TabEvent : public engine::UnityEvent<int> {};

    std::vector<engine::Ref<TabButton>> tabButtons;           // set in the scene or by Subscribe
    std::vector<engine::Ref<engine::GameObject>> objectsToSwap;  // page i belongs to tab i
    bool autoSelect = false;
    TabEvent onSelectedIndex;
    engine::Ref<TabButton> selectedTab;

    // The position of the selected tab in tabButtons, or -1.
    int TabIndex() const;

    // Selects the first active and enabled tab from i on, else tab 0. An
    // index outside the tabs raises std::out_of_range and changes nothing.
    virtual void SetSelectIndex(int i);
    virtual void Subscribe(TabButton* button);
    // Hover hooks for subclasses.
    virtual void OnTabEnter(TabButton* button);
    virtual void OnTabExit(TabButton* button);
    virtual void OnTabSelected(TabButton* button);
    void ResetTab() {}

protected:
    void Start() override;
};

} // namespace Quor::TabSystem
