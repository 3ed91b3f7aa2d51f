#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RawImage;
class Text;
} // namespace engine

// The strip of the words a game asks the child to collect: one entry per key,
// its picture and, with a target, the count collected against it.
class CollectItemPanel : public engine::MonoBehaviour {
public:
    // What a game hands in: the entry's key, its picture and its target (0 or less: no count).
    struct ItemInfo {
        ItemInfo(std::string key, std::string img_url, int amount)
            : key(std::move(key)), img_url(std::move(img_url)), amount(amount) {}
        std::string key;
        std::string img_url;
        int amount = 0;
    };

    // One entry on screen.
    class ItemObject {
    public:
        ItemObject(engine::Text* text, engine::RawImage* img, int max);
        virtual ~ItemObject() = default;

        engine::Ref<engine::Text> text; // none without a target
        engine::Ref<engine::RawImage> img;
        int max = 0;
        int amount = 0;

        void AddAmount(int value);
        // "{amount}/{max}", when the entry has a label.
        void UpdateText();
        virtual void Dispose();
    };

    // Set in the scene: one entry, a raw image on its root and optionally a text among its children.
    engine::ObjectTemplate itemTemplate;
    std::map<std::string, std::shared_ptr<ItemObject>> itemObjects;

    // A new map of entries, one copy of the template each; a repeated key is logged and skipped.
    void Setup(const std::vector<ItemInfo>& itemInfos);
    // One more of the key's entry; an unknown key is logged.
    void CollectItem(const std::string& key);
    void Disposed() { itemObjects.clear(); }

private:
    std::shared_ptr<ItemObject> MakeEntry(const ItemInfo& info);
};
