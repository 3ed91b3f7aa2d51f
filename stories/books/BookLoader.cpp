/*
 * Turns a list of page records into finished pages, one at a time. LoadContent stops what was
 * running and starts with page 0, and Load clears the page's state and begins its picture, its
 * sound and its stickers side by side. Each of the three sets its own flag when done and calls
 * CheckComplete, which lets only the last one through, hands the page over and starts the next.
 * The generation number travels into every download callback, so an answer that belongs to another
 * page or book changes nothing.
 */
#include "stories/books/BookLoader.h"
#include "stories/books/BookCache.h"

#include "foundation/files/Loader.h"
#include "foundation/files/Services.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/ConvertExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/files/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"

namespace ESL {

void BookLoader::LoadContent(std::vector<BookPage> pages_data, std::string path, ReceiveCallback callbackReceive) {
    CancleLoader(imageLoader_.get());
    CancleLoader(soundLoader_.get());
    // Must change before Load runs: answers still on their way carry the old number and fail the
    // comparison in their callbacks.
    ++generation_;
    pagesData = std::move(pages_data);
    bookPath = std::move(path);
    onCallbackReceive_ = std::move(callbackReceive);
    countIndex = 0;
    // With an empty list nothing starts, so the callback is not called at all.
    if (!pagesData.empty()) Load();
}

void BookLoader::CancleLoader(engine::GameObject* obj) {
    if (!obj) return;
    // Destroyed at once and not at the end of the frame, because LoadContent may start new
    // downloads on this same holder straight away.
    for (Quor::Loader* loader : obj->GetComponents<Quor::Loader>()) engine::Object::DestroyImmediate(loader);
    obj->name("Finish");
}

engine::GameObject* BookLoader::Holder(engine::Ref<engine::GameObject>& holder, const char* name) {
    if (!holder) {
        holder = engine::Ref<engine::GameObject>(engine::GameObject::Create(name));
        holder->transform()->SetParent(transform(), false);
    }
    return holder.get();
}

engine::GameObject* BookLoader::imageLoader() { return Holder(imageLoader_, "imageLoader"); }
engine::GameObject* BookLoader::soundLoader() { return Holder(soundLoader_, "soundLoader"); }

void BookLoader::Load() {
    sprite_.reset();
    clip_.reset();
    // Reset before the three loads start, because a cached picture or a missing sound sets its
    // flag before its function returns.
    isPictureDone_ = isSoundLoaded_ = isSheetLoaded_ = false;
    sheetDict_.clear();
    const int generation = generation_;
    LoadPicture(generation);
    LoadSound(generation);
    LoadStickers(generation);
}

void BookLoader::LoadPicture(int generation) {
    const std::string& uri = pagesData[static_cast<std::size_t>(countIndex)].img_uri;
    const std::string name = BookCache::PictureFileName(uri);
    // A file that exists but gives no texture falls through to the download below.
    if (!name.empty() && Quor::Services::IsExistsFile(bookPath, name))
        if (auto cached = Quor::Services::LoadTextureFromFile(bookPath, name)) {
            sprite_ = ConvertExtensions::ToSprite(std::move(cached));
            isPictureDone_ = true;
            return CheckComplete(generation);
        }
    engine::GameObject* holder = imageLoader();
    holder->name(uri);
    Quor::Services::LoadPhoto(holder, uri, timesToTry, eachTimeOut,
                              engine::BindTo(this, [this, generation, name](std::shared_ptr<engine::Sprite> sprite) {
                                  if (generation != generation_) return;
                                  // A picture that never came shows as the empty page; the book goes on.
                                  if (!sprite)
                                      engine::Debug::LogError("[BookLoader] no picture for page " +
                                                              std::to_string(countIndex));
                                  else if (!name.empty())
                                      Quor::Services::SaveTextureToFile(*sprite->texture(), bookPath, name);
                                  sprite_ = std::move(sprite);
                                  isPictureDone_ = true;
                                  CheckComplete(generation);
                              }));
}

void BookLoader::LoadSound(int generation) {
    const std::string& uri = pagesData[static_cast<std::size_t>(countIndex)].sound_uri;
    const std::string name = uri.empty() ? std::string{} : BookCache::GetFileNameWithUrl(uri);
    // A page without narration, or whose address gives no file name, counts as loaded and is
    // handed over with a null clip.
    if (uri.empty() || name.empty()) {
        isSoundLoaded_ = true;
        return CheckComplete(generation);
    }
    const auto received = engine::BindTo(this, [this, generation, name](std::shared_ptr<engine::AudioClip> clip) {
        if (generation != generation_) return;
        // This callback serves the cached file and the download alike; a clip that came from the
        // folder finds its file there and is not written again.
        if (clip && !Quor::Services::IsExistsFile(bookPath, name + ".wav"))
            Quor::Services::SaveAudioClipToFile(*clip, bookPath, name);
        clip_ = std::move(clip);
        isSoundLoaded_ = true;
        CheckComplete(generation);
    });
    engine::GameObject* holder = soundLoader();
    if (const auto file = Quor::Services::ResolvePath(bookPath, name + ".wav");
        file && engine::Files::FileExists(*file)) {
        holder->name("file://" + file->string());
        Quor::Services::LoadAudioClip(holder, "file://" + file->string(), engine::AudioType::WAV, timesToTry,
                                      eachTimeOut, received);
        return;
    }
    holder->name(uri);
    Quor::Services::LoadAudioClipParseType(holder, uri, timesToTry, eachTimeOut, received);
}

void BookLoader::LoadStickers(int generation) {
    const std::vector<BookSticker>& stickers = pagesData[static_cast<std::size_t>(countIndex)].stickers;
    stickersLeft_ = static_cast<int>(stickers.size());
    if (stickers.empty()) {
        isSheetLoaded_ = true;
        return CheckComplete(generation);
    }
    for (const BookSticker& sticker : stickers) {
        if (sticker._id.empty() || sticker.img_uri.empty()) {
            --stickersLeft_;
            continue;
        }
        // Sticker pictures share the holder of the page picture, so one CancleLoader call stops
        // both.
        Quor::Services::LoadPhoto(
            imageLoader(), sticker.img_uri, timesToTry, eachTimeOut,
            engine::BindTo(this, [this, generation, sticker](std::shared_ptr<engine::Sprite> sprite) {
                if (generation != generation_) return;
                --stickersLeft_;
                // Repeated ids and failed pictures still count down. For three stickers, one
                // without an _id and two with the same _id, the count goes 3, 2, 1, 0 and the map
                // ends with one entry.
                if (sprite && !sheetDict_.contains(sticker._id)) {
                    std::vector<std::shared_ptr<engine::Sprite>> frames;
                    if (sticker.is_sprite_sheet)
                        frames = SpriteSlice::Slice(*sprite, sticker.sprite_sheet_data.column,
                                                    sticker.sprite_sheet_data.row, 0, 0, 0);
                    else frames.push_back(std::move(sprite));
                    sheetDict_.insert_or_assign(sticker._id, StickerFrames{sticker, std::move(frames)});
                }
                if (stickersLeft_ <= 0) {
                    isSheetLoaded_ = true;
                    CheckComplete(generation);
                }
            }));
    }
    // When every sticker was skipped, no callback will come to finish the sheet, so it is finished
    // here.
    if (stickersLeft_ <= 0) {
        isSheetLoaded_ = true;
        CheckComplete(generation);
    }
}

void BookLoader::CheckComplete(int generation) {
    if (generation != generation_ || !isPictureDone_ || !isSoundLoaded_ || !isSheetLoaded_) return;
    ++generation_; // this page's loads are over
    const int index = countIndex++;
    auto callback = onCallbackReceive_;
    if (callback) callback(index, sprite_, clip_, sheetDict_);
    // countIndex has already moved on. With three pages the callback gets 0, 1 and 2; after the
    // last one countIndex is 3, nothing more is loaded and the holders are renamed.
    if (countIndex < static_cast<int>(pagesData.size())) Load();
    else {
        if (imageLoader_) imageLoader_->name("Finish");
        if (soundLoader_) soundLoader_->name("Finish");
    }
}

} // namespace ESL
