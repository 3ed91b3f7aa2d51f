#pragma once
#include "learning/HomeCellData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/curved/Scroller.h"

#include <cstdint>
#include <vector>

namespace engine {
class Text;
}

namespace MenuFancy {

class ScrollView;

// The home menu screen: the carousel of the director cell's entries, opened
// on the entry selected last time, the jewel balance and the back button to
// the home scene.
class MenuControl : public engine::MonoBehaviour {
public:
    // The entries; set by the home cell before the screen opens.
    static inline std::vector<HomeMenuData> HomeMenuDatas;
    // The selected entry, kept for the life of the app.
    static inline int32_t currentIndex = 0;

    // Set in the scene.
    engine::Ref<ScrollView> scrollView;
    engine::Ref<engine::Text> gemText;

    void OnSelectionChanged(int32_t index, engine::curved::MovementDirection direction);
    // "0" at once, then the balance once the wallet answers.
    void RefreshGemText();

protected:
    void Start() override;
};

} // namespace MenuFancy
