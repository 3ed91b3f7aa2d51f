#include "speechscreens/lab/SpLLibraryItemElement.h"
#include "speechscreens/lab/SpLManager.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UiSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/math/Color.h"

namespace SpeechLabAddOn {

void SpLLibraryItemElement::Start() {
    if (selectBtn) selectBtn->onClick().AddListener([this] { GoToLabGameByTagCategory(); });
}

void SpLLibraryItemElement::Data(const SpeechLab_Tag& value) {
    _data = value;
    Setup(value);
}

void SpLLibraryItemElement::Setup(const SpeechLab_Tag& value) {
    if (text) text->text(value.display_name);
    // A recycled tile shows its own tag's cover or the template's picture, never the tag it showed before.
    if (img) img->texture(defaultCover);
    if (value.cover_image.empty()) return;
    const std::string cover = value.cover_image;
    DownloadFuntion::Instance()->LoadTexture(
        cover, engine::BindTo(this, [this, cover](std::shared_ptr<engine::Texture2D> texture) {
            // A tile recycled while its cover was on the way keeps the newer tag's picture.
            if (!img || !texture || _data.cover_image != cover) return;
            img->color(engine::Color::white());
            img->texture(texture);
        }));
}

void SpLLibraryItemElement::GoToLabGameByTagCategory() {
    QuorUI::PlayNamedSound("Click");
    if (!SpLManager::IsLive()) return;
    SpLManager::Instance()->LoadDataByTag(_data.tag_name, _data.play_count);
    SpLManager::Instance()->HideLibrary();
}

} // namespace SpeechLabAddOn
