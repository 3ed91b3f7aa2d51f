/*
 * Runs the category picker: Create adds an item per category, and turning an item on opens its
 * page and closes the picker. Opening and closing go through IsShow(bool), which keeps the
 * animator, the item row and the handle in step. The animator's bool holds the state, so without
 * an animator IsShow() reports false.
 */
#include "stories/books/CategoryBookPanel.h"
#include "stories/books/BookTemplates.h"
#include "stories/books/CategoryShelfPanel.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <utility>

namespace ESL {

void CategoryBookItem::SetUp(const BookCategory& categoryInfo) {
    // Without an address, or when the download yields nothing, the item keeps the picture from its
    // template.
    if (categoryInfo.category_img.empty()) return;
    DownloadFuntion::Instance()->LoadSprite(categoryInfo.category_img,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                if (sprite && img) img->sprite(std::move(sprite));
                                            }));
}

// Turning off is ignored, as happens when another item of the group is chosen. Each call adds a
// further listener.
void CategoryBookItem::OnClick(std::function<void()> call) {
    if (!toggle) return;
    toggle->onValueChanged.AddListener(this, [call = std::move(call)](bool isOn) {
        if (isOn && call) call();
    });
}

bool CategoryBookPanel::IsShow() const { return m_anim && m_anim->GetBool(kIsShow); }

void CategoryBookPanel::IsShow(bool shown) {
    if (m_anim) m_anim->SetBool(kIsShow, shown);
    if (itemList) itemList->SetActive(shown);
    // Set without notifying, because the handle's listener calls this method again.
    if (hintBtn) hintBtn->SetIsOnWithoutNotify(shown);
}

void CategoryBookPanel::Start() {
    if (hintBtn) hintBtn->onValueChanged.AddListener(this, [this](bool isOn) { IsShow(isOn); });
    if (showAll)
        showAll->onValueChanged.AddListener(this, [this](bool isOn) {
            if (!isOn) return;
            if (shelfPanel) shelfPanel->Hide();
            IsShow(false);
        });
}

void CategoryBookPanel::Create(const BookCategory& categoryInfo) {
    if (!itemList) return;
    CategoryBookItem* item = BookTemplates::MakeCategoryItem(itemList->transform(), itemGroup.get());
    item->gameObject()->SetActive(true);
    item->SetUp(categoryInfo);
    // categoryInfo is captured by value, since the caller's reference may be gone by the time of a
    // tap.
    item->OnClick(engine::BindTo(this, [this, categoryInfo] { CreateCategory(categoryInfo); }));
}

void CategoryBookPanel::CreateCategory(const BookCategory& categoryInfo) {
    if (shelfPanel) shelfPanel->Show(categoryInfo.category, categoryInfo.books);
    IsShow(false);
}

} // namespace ESL
