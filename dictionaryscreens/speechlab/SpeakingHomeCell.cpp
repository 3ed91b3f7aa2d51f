/*
 * Narrows the home page's active cell down test by test; the first that fails ends the search with
 * none.
 */
#include "dictionaryscreens/speechlab/SpeakingHomeCell.h"

#include "learning/HomeDataCenter.h"

namespace DicSpeaking {

std::optional<HTagGame> SpeakingHomeCell() {
    // Liveness is checked first, so the instance is not asked for before the centre exists.
    if (!HomeDataCenter::IsLive() || !HomeDataCenter::Instance()->IsRedirect()) return std::nullopt;
    const HomeCellData* cell = HomeDataCenter::Instance()->GetActiveCellData();
    if (!cell || cell->type != HCellType::TagGame) return std::nullopt;
    auto payload = cell->MapData<HTagGame>();
    if (!payload || payload->type != HTagGameType::SpeechLab) return std::nullopt;
    return payload;
}

} // namespace DicSpeaking
