/*
 * Builds one on-screen entry per word key and counts what is collected against it. Setup fills the
 * map through MakeEntry, which copies the template and asks for the picture; the picture is put in
 * by a callback. CollectItem looks its key up in that same map, so it counts nothing until Setup
 * has run.
 */
#include "games/runner/runner/CollectItemPanel.h"

#include "backend/storage/DownloadFuntion.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

CollectItemPanel::ItemObject::ItemObject(engine::Text* text, engine::RawImage* img, int max)
    : text(text), img(img), max(max) {
    // The amount starts at 0, so an entry with a target of 3 reads "0/3" from the start.
    UpdateText();
}

void CollectItemPanel::ItemObject::AddAmount(int value) {
    amount += value;
    UpdateText();
}

void CollectItemPanel::ItemObject::UpdateText() {
    if (text) text->text(std::to_string(amount) + "/" + std::to_string(max));
}

void CollectItemPanel::ItemObject::Dispose() {
    text = nullptr;
    img = nullptr;
}

void CollectItemPanel::Setup(const std::vector<ItemInfo>& itemInfos) {
    itemObjects.clear();
    for (const ItemInfo& info : itemInfos) {
        // Checked before MakeEntry, so a repeated key makes no second copy and asks for no second
        // picture; the first entry with the key stays.
        if (itemObjects.contains(info.key)) {
            engine::Debug::LogError("item info duplicate key");
            continue;
        }
        itemObjects.emplace(info.key, MakeEntry(info));
    }
}

std::shared_ptr<CollectItemPanel::ItemObject> CollectItemPanel::MakeEntry(const ItemInfo& info) {
    engine::GameObject* copy = engine::Object::Instantiate(itemTemplate, transform());
    copy->SetActive(true);
    // With a target of 0 or less the label stays null: UpdateText then writes nothing, though
    // AddAmount still counts.
    engine::Text* label = info.amount > 0 ? copy->GetComponentInChildren<engine::Text>(true) : nullptr;
    auto* image = copy->GetComponent<engine::RawImage>();
    auto entry = std::make_shared<ItemObject>(label, image, info.amount);
    if (!image) return entry;
    // Nothing shows until the picture is in.
    image->color({0.0f, 0.0f, 0.0f, 0.0f});
    engine::Ref<engine::RawImage> shown(image);
    DownloadFuntion::Instance()->LoadTexture(info.img_url,
                                             engine::BindTo(this, [shown](std::shared_ptr<engine::Texture2D> texture) {
                                                 // The image is a second object beside the panel: it may be gone before the picture.
                                                 if (!shown) return;
                                                 shown->color(engine::Color::white());
                                                 shown->texture(std::move(texture));
                                             }));
    return entry;
}

void CollectItemPanel::CollectItem(const std::string& key) {
    const auto found = itemObjects.find(key);
    if (found == itemObjects.end()) return engine::Debug::LogWarning("key not found exception [" + key + "]");
    found->second->AddAmount(1);
}
