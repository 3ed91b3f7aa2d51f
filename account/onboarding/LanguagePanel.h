#pragma once
#include "account/onboarding/ItemListPanel.h"

#include <memory>
#include <vector>

namespace engine {
class Font;
}

namespace Onboarding {

// The interface-language list: one item per language file of the version
// record, labelled with its display name; choosing one switches the
// interface language (choosing the current one switches it again).
class LanguagePanel : public ItemListPanel {
public:
    // Asks the version record for the language files and builds their items.
    void Create();
    void CreateItem(const std::vector<std::string>&) override {}
    void Set(engine::GameObject* item, bool sendCallback) override;

    std::shared_ptr<engine::Font> lamonFont;  // for Thai labels

protected:
    void Start() override;
};

} // namespace Onboarding
