/*
 * Shows one catalogue costume and routes its tap by stage. Setup stores the costume and callback,
 * then UpdateStage asks the panel for the stage and redraws price, button, colour and badge from
 * it. A tap on a locked cell goes to the panel's PayCostume; otherwise the callback given to Setup
 * runs.
 */
#include "playroom/room/closet/CostumeItem.h"

#include "playroom/room/closet/ClosetRoomPanel.h"
#include "backend/localization/StringExtension.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Assets::ClosetRoom {

namespace {
// The cell of the costume the character wears.
constexpr const char* kWornColour = "#EDEDED";
} // namespace

void CostumeItem::Awake() {
    if (!m_btn) return;
    m_btn->onClick().AddListener(engine::BindTo(this, [this] {
        if (auto* sound = SoundManager::Instance()) sound->PlaySound("Click");
        if (stage == Stage::Lock) {
            if (auto* panel = ClosetRoomPanel::Instance()) panel->PayCostume(Info);
            return;
        }
        QuorSafetyAction::SafeInvoke(OnClick, Info.id);
        // Runs after the callback, which may have put the costume on or taken it off, so that the
        // cell shows the new state.
        UpdateStage();
    }));
}

void CostumeItem::Setup(const CostumeData& data, std::function<void(std::string)> onClick) {
    // Info has to be set before UpdateStage, which looks the stage up by Info.id.
    Info = data;
    OnClick = std::move(onClick);
    UpdateStage();
    if (m_text) m_text->text(StringExtension::Translate(data.name));
    if (data.icon.empty()) return;
    // With an icon to show, the name moves to the lower edge of its box; without one it keeps its
    // alignment.
    if (m_text) m_text->alignment(engine::TextAnchor::LowerCenter);
    if (!iconImg) return;
    DownloadFuntion::Instance()->LoadSprite(data.icon,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                // The icon arrives through a callback, so the image
                                                // is tested again here.
                                                if (iconImg) iconImg->sprite(std::move(sprite));
                                            }));
}

// Without a panel the costume counts as locked unless it is free. Unowned at price 30 stays Lock
// and shows "30"; unowned at price 0 becomes None and can be worn at once.
void CostumeItem::UpdateStage() {
    auto* panel = ClosetRoomPanel::Instance();
    stage = panel ? panel->GetStage(Info.id) : Stage::Lock;
    // A free costume is never locked.
    if (stage == Stage::Lock && Info.price < 1) stage = Stage::None;
    else if (stage == Stage::Lock && priceText) priceText->text(std::to_string(Info.price));
    // The parents are switched, not the texts, so whatever surrounds each text goes with it. Price
    // and button exclude each other.
    if (priceText && priceText->transform()->parent())
        priceText->transform()->parent()->gameObject()->SetActive(stage == Stage::Lock);
    if (buttonText && buttonText->transform()->parent())
        buttonText->transform()->parent()->gameObject()->SetActive(stage != Stage::Lock);
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
        engine::Color colour{1.0f, 1.0f, 1.0f, 1.0f};
        if (stage == Stage::Selected) engine::ColorUtility::TryParseHtmlString(kWornColour, colour);
        image->color(colour);
    }
    if (notiImage) {
        auto& unlocked = ClosetRoomPanel::notiUnlock;
        const auto found = std::find(unlocked.begin(), unlocked.end(), Info.id);
        notiImage->SetActive(found != unlocked.end());
        // The badge is spent once shown: the id leaves the list, and the next update finds nothing
        // and hides it. A cell without a badge object leaves the list alone.
        if (found != unlocked.end()) unlocked.erase(found);
    }
}

} // namespace Assets::ClosetRoom
