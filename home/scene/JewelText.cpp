/*
 * Connects the wallet's callback to a text label that may be destroyed before the answer comes.
 */
#include "home/scene/JewelText.h"

#include "learning/Wallet.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace newLearningPath {

void ShowJewels(engine::Text* text) {
    if (!text) return;
    // Written before the request, so the zero cannot overwrite a total delivered during the call.
    text->text("0");
    Wallet::Instance()->Jewel([shown = engine::Ref<engine::Text>(text)](std::uint32_t total) {
        if (shown) shown->text(std::to_string(total));
    });
}

} // namespace newLearningPath
