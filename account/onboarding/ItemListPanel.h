#pragma once
#include "account/onboarding/TweenAlphaPage.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Onboarding {

// A fading drop-down list of texts: one button per text, built from an item
// template; choosing one selects it (the selected item is not interactable),
// reports it and closes the list.
class ItemListPanel : public TweenAlphaPage {
public:
    // Destroys the items built before and builds one per text, named after
    // it; with defaultValue the first is then selected with events.
    virtual void CreateItem(const std::vector<std::string>& list);
    // Selects the item; with sendCallback raises OnSelectItem with its name,
    // then OnSelectedIndex with its position.
    virtual void Set(engine::GameObject* item, bool sendCallback);
    virtual void SetValue(std::int32_t index) { SetAt(index, true); }
    void SetValueWithoutNotify(std::int32_t index) { SetAt(index, false); }

    bool defaultValue = true;
    engine::ObjectTemplate itemPf;              // a button with a text label; set in the scene
    engine::Ref<engine::Transform> itemParent;  // where items are built; set in the scene
    engine::Event<std::string> OnSelectItem;
    engine::Event<std::int32_t> OnSelectedIndex;
    engine::Ref<engine::GameObject> currentItem;
    std::int32_t value = 0;
    std::vector<engine::Ref<engine::GameObject>> items;

protected:
    void Start() override;
    // Builds one item showing `label`, its button wired to select it and close the list.
    engine::GameObject* BuildItem(const std::string& name, const std::string& label);

private:
    void SetAt(std::int32_t index, bool sendCallback);
};

} // namespace Onboarding
