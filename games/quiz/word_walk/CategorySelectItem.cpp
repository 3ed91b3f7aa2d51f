/*
 * Toggles a category row on click and loads its picture behind a loading mark. A click flips the
 * state first and then calls the callback, while IsOn only stores the state and fades the
 * highlight, so the callback can set the row back without being called again.
 */
#include "games/quiz/word_walk/CategorySelectItem.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"

namespace WordWalk {

void CategorySelectItem::Text(const std::string& value) {
    if (textComponent) textComponent->text(value);
}

void CategorySelectItem::IsOn(bool value) {
    isOn = value;
    PlayEffect();
}

void CategorySelectItem::Setup(const GameCategory::Data& data, Callback callback) {
    if (m_btn)
        m_btn->onClick().AddListener(this, [this, data, callback = std::move(callback)] {
            IsOn(!isOn);
            QuorSafetyAction::SafeInvoke(callback, *this, data);
        });
    if (loadingBtn) loadingBtn->SetActive(!data.category_img.empty());
    if (!data.category_img.empty()) {
        engine::Debug::Log("URI:" + data.category_img);
        // Made before the request starts, so the callback finds it to destroy whenever the picture
        // arrives. A category with no address gets neither placeholder nor loading mark.
        loader_ = engine::GameObject::Create(kLoaderPrefix + data.category_img);
        if (auto* download = DownloadFuntion::Instance())
            download->LoadSprite(data.category_img, engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> s) {
                                     if (image) image->sprite(std::move(s));
                                     if (loadingBtn) loadingBtn->SetActive(false);
                                     if (loader_) engine::Object::Destroy(loader_.get());
                                 }));
    }
    Text(data.category);
    // Puts the row in a known state: unchosen, with the highlight fading out.
    IsOn(false);
}

void CategorySelectItem::PlayEffect() {
    for (auto& graphic : graphicSelect)
        if (graphic) graphic->CrossFadeAlpha(isOn ? 1.0f : 0.0f, kFade, true);
}

// A row gone before its picture came takes its placeholder with it.
void CategorySelectItem::OnDestroy() {
    if (loader_) engine::Object::Destroy(loader_.get());
}

} // namespace WordWalk
