#pragma once
#include "stories/books/BookData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
} // namespace engine

namespace ESL {

// A sticker with its frames (one for a still picture).
using StickerFrames = std::pair<BookSticker, std::vector<std::shared_ptr<engine::Sprite>>>;
// The stickers of a page by _id, the first picture received of each id kept.
using StickerMap = engine::OrderedMap<std::string, StickerFrames>;

// Loads a book's pages strictly one after another, each from the book's cache
// folder or the network (and then into the folder), and hands every finished
// page over in order. Downloads run on two holder objects, one for pictures
// and one for narrations, so that a new book stops the old book's downloads.
class BookLoader : public engine::MonoBehaviour {
public:
    using ReceiveCallback = std::function<void(int index, std::shared_ptr<engine::Sprite> picture,
                                               std::shared_ptr<engine::AudioClip> clip, StickerMap stickers)>;

    int timesToTry = 3;
    int eachTimeOut = 60;
    std::string bookPath;
    std::vector<BookPage> pagesData;
    int countIndex = 0;

    // Starts loading the pages from the first; a running load of another book stops.
    void LoadContent(std::vector<BookPage> pages_data, std::string path, ReceiveCallback callbackReceive);
    // Stops the downloads running on a holder object.
    static void CancleLoader(engine::GameObject* obj);
    engine::GameObject* imageLoader();
    engine::GameObject* soundLoader();

private:
    void Load();
    void LoadPicture(int generation);
    void LoadSound(int generation);
    void LoadStickers(int generation);
    void CheckComplete(int generation);
    engine::GameObject* Holder(engine::Ref<engine::GameObject>& holder, const char* name);

    engine::Ref<engine::GameObject> imageLoader_;
    engine::Ref<engine::GameObject> soundLoader_;
    ReceiveCallback onCallbackReceive_;
    // Each load of a book counts up, so that a late answer of an earlier one is dropped.
    int generation_ = 0;
    // The page being loaded.
    std::shared_ptr<engine::Sprite> sprite_;
    std::shared_ptr<engine::AudioClip> clip_;
    bool isPictureDone_ = false;
    bool isSoundLoaded_ = false;
    bool isSheetLoaded_ = false;
    int stickersLeft_ = 0;
    StickerMap sheetDict_;
};

} // namespace ESL
