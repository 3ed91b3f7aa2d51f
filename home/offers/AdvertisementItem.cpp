/*
 * Keeps its item's localisation keys, so the texts can be translated again when the language
 * changes, and hands taps to the carousel through the shared context.
 */
#include "home/offers/AdvertisementItem.h"

#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalizationExtension.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Welcome::UI {

void AdvertisementItem::Start() {
    if (Localization::LocalizationService* service = Localization::LocalizationService::Existing())
        service->OnChangeLocalization.Add(this, [this] { OnChangeLocalization(); });
    button->onClick().AddListener([this] {
        // Index() is read at the tap, not when the listener is added, so the card reports the
        // place it holds at that moment. Without a context the tap does nothing.
        if (ItemContext* context = Context()) QuorSafetyAction::SafeInvoke(context->OnCellClicked, Index());
    });
}

void AdvertisementItem::OnDestroy() { info = {}; }

void AdvertisementItem::UpdateContent(const ItemData& itemData) {
    info = itemData;
    SetText();
}

void AdvertisementItem::SetText() {
    titleText->text(StringExtension::Translate(info.Title()));
    UILocalizationExtension::ProcessText(titleText.get(), Localization::FontType::A);
    descriptionText->text(StringExtension::Translate(info.Description()));
    UILocalizationExtension::ProcessText(descriptionText.get(), Localization::FontType::A);
}

} // namespace Welcome::UI
