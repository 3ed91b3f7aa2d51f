/*
 * Rebinds a carousel card to an entry: the station shown before is cleared and hidden, the one for
 * the card's index is shown and filled, and the tap handler is replaced.
 */
#include "home/menu/CellItem.h"

#include "backend/localization/StringExtension.h"
#include "home/menu/Station.h"
#include "home/scene/GameDirector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace MenuFancy {

void CellItem::UpdateContent(const HomeMenuData& entry) {
    if (currentStation && currentStation->gameObject()->activeSelf()) {
        currentStation->Reset();
        currentStation->gameObject()->SetActive(false);
    }
    if (!stations.empty()) {
        // The modulo repeats the stations: with three of them, card 4 uses station 1.
        currentStation = stations[static_cast<size_t>(Index()) % stations.size()];
        if (currentStation) {
            currentStation->gameObject()->SetActive(true);
            currentStation->Setup(entry);
        }
    }
    // A cell can be given several entries in turn; without this a tap would also run the handlers
    // of earlier ones.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([entry] {
        if (entry.type != HCellType::Director) return;
        if (const std::optional<DirectorGame> director = entry.MapData<DirectorGame>())
            GameDirector::GoTo(director->type, StringExtension::Translate(director->name));
    });
}

} // namespace MenuFancy
