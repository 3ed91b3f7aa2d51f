/*
 * Drives one checkpoint of an island: its texts, downloaded picture, stage image, scale animations
 * and tap. Setting up a group fills the static parts, starts the picture request and plays the
 * grow-in for the stage derived from its percentage. A tap stores the group as the home choice and
 * then hides the islands through the game manager if one is live.
 */
#include "home/islands/NavCheckPointItem.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "home/islands/HomeGroupChoice.h"
#include "home/scene/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace {

void TweenScale(engine::Transform* target, float from, float to, float delay, std::function<void()> done = {}) {
    QuorTweenEctensions::TweenTranfrom(target, Quor::Ttype::Scale, EasingType::Linear, {from, from, from},
                                       {to, to, to}, NavCheckPointItem::kStageTime, delay, std::move(done));
}

} // namespace

void NavCheckPointItem::Setup(const HomeGroupData& group) {
    cellGroupData = group;
    if (titleText) titleText->text(group.title);
    // The bubble stays hidden until a picture arrives, so a group without an address or with a
    // failed load shows none.
    if (bubble) bubble->SetActive(false);
    if (!group.img_uri.empty()) {
        DownloadFuntion::Instance()->LoadSprite(group.img_uri,
                                                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                    if (!sprite || !icon) return;
                                                    if (bubble) bubble->SetActive(true);
                                                    icon->sprite(sprite);
                                                }));
    }
    // A percentage equal to the pass mark already counts as complete.
    AnimSetStage(group.percentComplete < HomeDataCenter::PERCENT_PASS_STANDARD ? Stage::active : Stage::complete);
    if (btn) btn->onClick().AddListener([this] { OnTap(); });
}

void NavCheckPointItem::Setup(const HomeDataCenter::LevelData& level) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (percentText) percentText->text(std::to_string(static_cast<long>(std::nearbyint(level.percent))) + "%");
}

void NavCheckPointItem::ShowStage(Stage stage) {
    const auto index = static_cast<std::size_t>(stage);
    // The stage's number is the sprite index; with too few sprites the current image stays.
    if (m_Img && index < sprites.size()) m_Img->sprite(sprites[index]);
}

void NavCheckPointItem::AnimSetStage(Stage stage) {
    ShowStage(stage);
    TweenScale(transform(), 0.0f, 1.0f, 0.0f);
}

void NavCheckPointItem::AnimChanceStage(Stage stage) {
    // The image is swapped in the completion callback, while the checkpoint has scale 0, so the
    // change is not seen.
    TweenScale(transform(), 1.0f, 0.0f, 0.0f, engine::BindTo(this, [this, stage] {
                   ShowStage(stage);
                   if (stage == Stage::active && effect) {
                       effect->SetActive(true);
                       // Zeroed by hand because the effect's own tween starts only after
                       // kEffectDelay; otherwise it would show at its old scale until then.
                       effect->transform()->localScale(engine::Vector3::zero());
                       TweenScale(effect->transform(), 0.0f, 1.0f, kEffectDelay);
                   }
                   // Runs alongside the effect: the checkpoint grows back from 0.2 to 0.4 after
                   // the start, the effect from 0.3 to 0.5.
                   TweenScale(transform(), 0.0f, 1.0f, 0.0f);
               }));
}

void NavCheckPointItem::Hide() { transform()->localScale(engine::Vector3::zero()); }

void NavCheckPointItem::OnTap() {
    // A quiz group only plays its sound; the current home group stays unchanged.
    if (cellGroupData.is_quiz) {
        QuorUI::PlayNamedSound("Whoop");
        return;
    }
    QuorUI::PlayNamedSound("SFX_ClickOk");
    HomeGroupChoice::Choose(cellGroupData._id);
    if (newLearningPath::GameManager::IsLive()) newLearningPath::GameManager::Instance()->HideNavIsland();
}
