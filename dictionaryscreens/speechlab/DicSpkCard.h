#pragma once
#include "dictionaryscreens/browser/DicCategoryDisplay.h"

namespace DicSpeaking {

// A category card of the speaking-category list: its name and picture, and a tap that
// chooses the category for speaking.
class DicSpkCard : public DicLibrary::DicCategoryDisplay {
public:
    void SetupDisplay(const Dic_Category& dic_Category, int slot, bool speechLabTag) override;
};

} // namespace DicSpeaking
