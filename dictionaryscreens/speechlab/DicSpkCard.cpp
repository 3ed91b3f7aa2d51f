#include "dictionaryscreens/speechlab/DicSpkCard.h"
#include "dictionaryscreens/speechlab/DicSpeakingCategory.h"

namespace DicSpeaking {

void DicSpkCard::SetupDisplay(const Dic_Category& dic_Category, int slot, bool speechLabTag) {
    // The name and picture as every category card shows them; the tap is the speaking list's.
    DicCategoryDisplay::SetupDisplay(dic_Category, slot, speechLabTag);
    Bind([libraryId = dic_Category.library_id] { DicSpeakingCategory::Instance()->ChoiceCategory(libraryId); });
}

} // namespace DicSpeaking
