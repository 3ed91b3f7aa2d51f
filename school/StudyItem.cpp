/*
 * Builds and fills the card of one school assignment. Card assembles the objects and their
 * defaults, Setup puts an assignment into them, and the picture follows when its download answers.
 * The assignment stays in data, which OnClick hands to the school home, so Setup has to come
 * before a tap.
 */
#include "school/StudyItem.h"
#include "school/WexaHome.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace WEXA {

namespace {

constexpr QuorUI::RectLayout kPicture = QuorUI::At({0.0f, 20.0f}, {160.0f, 120.0f});
constexpr QuorUI::RectLayout kTitle = QuorUI::At({0.0f, -70.0f}, {200.0f, 44.0f});
constexpr engine::Color kCardColour{0.96f, 0.96f, 1.0f, 1.0f};

} // namespace

engine::GameObject* StudyItem::Card(engine::Transform* parent, const QuorUI::RectLayout& layout) {
    engine::Image* background = QuorUI::MakeImage("StudyItem", parent, layout);
    auto* item = background->gameObject()->AddComponent<StudyItem>();
    item->m_bg = background;
    item->defaultColor = kCardColour;
    item->m_img = QuorUI::MakeImage("Picture", background->transform(), kPicture);
    // Picture and title let taps through to the background behind them.
    item->m_img->raycastTarget(false);
    item->m_text = QuorUI::MakeText("Title", background->transform(), kTitle);
    item->m_text->raycastTarget(false);
    item->defaultUri = engine::BuildSettings::GetString("wexa_assignment_image");
    return background->gameObject();
}

void StudyItem::Start() {
    if (m_btn) m_btn->onClick().AddListener(this, [this] { OnClick(); });
}

void StudyItem::OnClick() {
    if (WexaHome* home = WexaHome::Instance()) home->ShowAssignPanel(data);
}

void StudyItem::Setup(const AssignmentData& value) {
    data = value;
    if (m_text) m_text->text(data.assignment_name);
    if (m_bg) {
        // Starts from defaultColor, not from the colour shown, so repeated calls do not darken the
        // card further. An archived card of Card's colour goes from 0.96, 0.96, 1.0 to 0.76, 0.76,
        // 0.8.
        engine::Color colour = defaultColor;
        if (data.archived)
            colour = {colour.r - kArchivedDarker, colour.g - kArchivedDarker, colour.b - kArchivedDarker, 1.0f};
        m_bg->color(colour);
    }
    const std::string uri = data.assignment_image.empty() ? defaultUri : data.assignment_image;
    if (uri.empty()) return;
    const bool archived = data.archived;
    DownloadFuntion::Instance()->LoadSprite(
        uri, engine::BindTo(this, [this, archived](std::shared_ptr<engine::Sprite> sprite) {
            if (!m_img) return;
            const float tint = archived ? kArchivedTint : 1.0f;
            // The tint also sets the alpha, so an archived picture is slightly see-through as
            // well.
            m_img->color({tint, tint, tint, tint});
            m_img->sprite(std::move(sprite));
        }));
}

} // namespace WEXA
