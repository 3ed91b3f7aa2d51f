/*
 * Shows one downloaded picture at a time on a raw image. Setup releases the previous address,
 * remembers the new one and asks the cache for its texture, and the reply is matched against the
 * remembered address before it reaches the image.
 */
#include "home/islands/MKTItem.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RawImage.h"

engine::RawImage* MKTItem::Img() {
    if (!img) img = GetComponent<engine::RawImage>();
    return img.get();
}

void MKTItem::Setup(const MKTInfo& info) {
    // Must run before url is overwritten, because Reset releases the asset by the old address.
    Reset();
    Data = info;
    gameObject()->SetActive(true);
    url = info.url;
    const std::string asked = url;
    DownloadFuntion::Instance()->LoadTexture(
        asked, engine::BindTo(this, [this, asked](std::shared_ptr<engine::Texture2D> texture) {
            // A picture that arrives after the item moved on to another address is dropped.
            if (texture && url == asked) SetSprite(std::move(texture));
        }));
}

void MKTItem::Reset() {
    // An item that has not loaded anything yet has no address to release.
    if (!url.empty()) DownloadFuntion::Instance()->RemoveAsset(url);
    url.clear();
    if (engine::RawImage* image = Img()) image->texture(nullptr);
}

void MKTItem::SetSprite(std::shared_ptr<engine::Texture2D> texture) {
    if (engine::RawImage* image = Img()) image->texture(std::move(texture));
}
