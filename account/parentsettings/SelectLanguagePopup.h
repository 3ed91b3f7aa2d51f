#pragma once
#include "account/parentsettings/SelectImageItemPopup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The picker of interface languages: a flag and the translated name per
// language, sorted by name. A language is offered only when the app can show
// it (a table of its texts) and the server lists a file for it; the others
// are greyed out. A choice is only recorded in `index`; the owner applies it.
class SelectLanguagePopup : public SelectImageItemPopup {
public:
    struct LanguageData {
        // A language name such as "English"; also the key of its translated name.
        std::string name;
        std::shared_ptr<engine::Sprite> spr;
    };

    static constexpr float kGrey = 0.5f;

    // The picker's layout under parent (inactive) with these languages.
    static SelectLanguagePopup* Build(engine::Transform* parent, std::vector<LanguageData> languages);

    // Builds the items once, preselects the stored language, slides in.
    void Show() override;
    // The base items, then each one offered or greyed once the server's
    // version record is in.
    void Create(const Sprites& sprites, const std::vector<std::string>& texts) override;
    void SetDefaultIndex(int32_t index) override;
    const LanguageData& GetData(int32_t i) const { return data.at(static_cast<size_t>(i)); }

    std::vector<LanguageData> data;
    bool isInit = false;
    // The chosen item; -1 for none.
    int32_t index = -1;

private:
    void Init();
};
