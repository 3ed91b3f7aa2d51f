#pragma once
#include "seams/dictionary/DicLibraryData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace DicSpeaking {

class DicPopupPhoneItem;

// The level panel: an "easy" row and rows of dictionary categories drawn at random, as many
// as there are slots and categories.
class DictPanelLv : public engine::MonoBehaviour {
public:
    enum class Lv { easy = 0, normal = 1, hard = 2 };

    std::vector<engine::Ref<DicPopupPhoneItem>> btnItem;
    engine::Ref<DicPopupPhoneItem> easyBtn;
    std::vector<Dic_Category> dicCategoryList;
    std::vector<std::string> randomTag{"", ""}; // its length is the number of random rows

    // Opens the panel and fills its rows with categories of the dictionary.
    void InitLvPanel();
    void ClosePanelLv();

    static std::string Name(Lv level);

protected:
    void Start() override;

private:
    void Fill(const std::string& text);
};

} // namespace DicSpeaking
