/*
 * Shows a panel whose rows offer dictionary categories drawn at random without repeats.
 * InitLvPanel opens the panel and requests the data; the answer reaches Fill, which parses it into
 * dicCategoryList and uses that list up as it draws.
 */
#include "dictionaryscreens/speechlab/DictPanelLv.h"
#include "dictionaryscreens/speechlab/DicPopupPhoneItem.h"
#include "dictionaryscreens/speechlab/DictTagPopup.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"

namespace DicSpeaking {

std::string DictPanelLv::Name(Lv level) {
    switch (level) {
    case Lv::easy: return "easy";
    case Lv::normal: return "normal";
    case Lv::hard: return "hard";
    }
    return {};
}

void DictPanelLv::Start() {
    if (easyBtn) easyBtn->SetupPhoneItem(Name(Lv::easy));
}

void DictPanelLv::InitLvPanel() {
    gameObject()->SetActive(true);
    DictTagPopup::Overlay(true);
    auto fill = engine::BindTo(this, [this](const std::string& text) { Fill(text); });
    // This callback captures the bound function and not the panel, so it can still run once the
    // panel is destroyed.
    VorlexNetworkManager::Instance()->GetDictionaryData([fill](std::string text) {
        // The overlay comes down also when the panel has gone.
        DictTagPopup::Overlay(false);
        fill(text);
    });
}

void DictPanelLv::Fill(const std::string& text) {
    auto list = engine::JsonUtility::FromJson<std::vector<Dic_Category>>(text);
    if (!list) engine::Debug::LogError("DictPanelLv: " + list.error());
    // An answer that cannot be parsed counts as an empty list, so the loop below hides the rows
    // instead of leaving old categories on them.
    dicCategoryList = list ? std::move(*list) : std::vector<Dic_Category>{};
    // Each slot takes a category not drawn yet; slots beyond the categories stay hidden.
    for (std::size_t slot = 0; slot < randomTag.size() && slot < btnItem.size(); ++slot) {
        DicPopupPhoneItem* row = btnItem[slot].get();
        if (!row) continue;
        if (dicCategoryList.empty()) {
            row->gameObject()->SetActive(false);
            continue;
        }
        // The result indexes the list unchecked, so the upper bound has to be exclusive: with
        // three categories left it is 0, 1 or 2.
        const auto drawn = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(dicCategoryList.size())));
        randomTag[slot] = dicCategoryList[drawn].category;
        row->SetupPhoneItem(randomTag[slot]);
        dicCategoryList.erase(dicCategoryList.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

void DictPanelLv::ClosePanelLv() { gameObject()->SetActive(false); }

} // namespace DicSpeaking
