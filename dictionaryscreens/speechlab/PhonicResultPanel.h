#pragma once
#include "learning/Deck.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DicSpeaking {

// One card of a finished deck: its picture and word.
class PhonicResultCard : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> wordText;

    void SetUp(const WordCard& card);
};

// The cards of a finished deck, two to a row, in place of those of the deck shown before.
// The back button closes the panel.
class PhonicResultPanel : public engine::MonoBehaviour {
public:
    static constexpr int kCardsPerRow = 2;

    // Set in the scene.
    engine::Ref<engine::Transform> Container;
    engine::ObjectTemplate cardGroup; // a row
    engine::ObjectTemplate cardModel; // a PhonicResultCard
    engine::Ref<engine::Button> backBTN;

    // The row being filled.
    engine::Ref<engine::Transform> currentGroup;

    void ShowResutPanel(const Deck& deck);

protected:
    void Awake() override;
};

} // namespace DicSpeaking
