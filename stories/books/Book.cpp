/*
 * Loads a book and runs its page turns. LoadContent deals with the music, then StartLoader has
 * BookLoader deliver pages to OnReceiveData, which stores each by index and redraws when it is the
 * current one. A turn goes from DragRightPage or DragLeftPage through ReleasePage to Update, which
 * counts frames down to Flip; Flip changes currentPage, redraws and raises OnFlip. bookPages,
 * pageText and contentSuccess share one index and must have equal length before the first page
 * arrives.
 */
#include "stories/books/Book.h"
#include "stories/books/BookController.h"

#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ESL {

namespace {

// The book's music: many long tries, as nothing waits for it.
constexpr int kMusicTries = 60;
constexpr int kMusicTimeOut = 15;

// "25" becomes 0.25; text that is no number becomes 0.
float Percent(const std::string& text) { return engine::TryParseFloat(text).value_or(0.0f) / 100.0f; }

} // namespace

void Book::LoadContent(const BookInfo& bookInfo, const std::string& bookPath) {
    if (!bookLoader) {
        bookLoader = engine::Ref<BookLoader>(GetComponent<BookLoader>());
        if (!bookLoader) bookLoader = engine::Ref<BookLoader>(gameObject()->AddComponent<BookLoader>());
    }
    finished_ = false;
    if (bookInfo.bgm_uri.empty()) {
        if (SoundManager* sound = SoundManager::Instance()) sound->StopAllMusic();
        return StartLoader(bookInfo, bookPath);
    }
    // The pages are requested from the callback, with or without a clip, so a track that fails to
    // load does not keep the book from opening.
    Quor::Services::LoadAudioClip(
        gameObject(), bookInfo.bgm_uri, engine::AudioType::MPEG, kMusicTries, kMusicTimeOut,
        engine::BindTo(this, [this, bookInfo, bookPath](std::shared_ptr<engine::AudioClip> clip) {
            SoundManager* sound = SoundManager::Instance();
            if (clip && sound) sound->PlayMusic(std::move(clip));
            StartLoader(bookInfo, bookPath);
        }));
}

void Book::StartLoader(const BookInfo& bookInfo, const std::string& bookPath) {
    bookLoader->LoadContent(bookInfo.pages, bookPath,
                            engine::BindTo(this, [this](int index, std::shared_ptr<engine::Sprite> sprite,
                                                        std::shared_ptr<engine::AudioClip> clip, StickerMap stickers) {
                                OnReceiveData(index, std::move(sprite), std::move(clip), std::move(stickers));
                            }));
}

void Book::OnReceiveData(int index, std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::AudioClip> clip,
                         StickerMap sheetDict) {
    if (index < 0 || index >= TotalPageCount()) return;
    const auto at = static_cast<std::size_t>(index);
    engine::Debug::Log("[Book] page " + std::to_string(index) + " arrived" + (sprite ? "" : " without its picture"));
    if (clip) clip->name("page " + std::to_string(index));
    // Set even when the picture or sound is missing: UpdateSprites keeps the loading overlay up
    // until this is true, and a failed page would otherwise block the reader.
    contentSuccess[at] = true;
    // A picture that never came shows as the empty page.
    bookPages[at] = sprite ? std::move(sprite) : blankPage;
    std::vector<std::string> ids;
    for (auto& [id, sticker] : sheetDict) {
        ids.push_back(id);
        // The first sticker received under an id stays, also from an earlier book. The id is
        // listed for the page either way.
        if (!stickerDict.contains(id)) stickerDict.insert_or_assign(id, std::move(sticker));
    }
    // Pages may arrive in any order: if page 4 comes first, the list grows to 5 with empty entries
    // before it.
    if (bookPagesSticker.size() <= at) bookPagesSticker.resize(at + 1);
    bookPagesSticker[at] = std::move(ids);
    if (bc) bc->ReceiveSound(index, std::move(clip));
    if (index == currentPage) UpdateSprites();
}

void Book::UpdateSprites() {
    const int count = TotalPageCount();
    if (nextPage) nextPage->sprite(blankPage);
    const bool inRange = currentPage >= 0 && currentPage < count;
    if (page) page->sprite(inRange ? bookPages[static_cast<std::size_t>(currentPage)] : background);
    if (bookText) bookText->text(inRange ? pageText[static_cast<std::size_t>(currentPage)] : std::string{});
    if (currentPage != 0) {
        // The left side shows the page before, so it is still valid one step past the end: with 10
        // pages and currentPage 10, the right shows the background and the left page 9.
        const bool leftInRange = currentPage <= count;
        if (pageL) pageL->sprite(leftInRange ? bookPages[static_cast<std::size_t>(currentPage - 1)] : background);
        if (bookTextL)
            bookTextL->text(leftInRange ? pageText[static_cast<std::size_t>(currentPage - 1)] : std::string{});
    }
    // This method can run several times for one page; placing stickers only when none are in use
    // keeps them from doubling.
    if (StickerUsed.empty()) ShowStickers();
    if (prevBtn) prevBtn->interactable(currentPage > 0);
    if (inRange && contentSuccess[static_cast<std::size_t>(currentPage)]) {
        BookController::ShowLoading(false);
        // Raised on each redraw that finds the page loaded, so listeners can get the same index
        // more than once.
        OnFinishLoadContent.Invoke(currentPage);
    } else {
        BookController::ShowLoading(true);
    }
}

void Book::ShowStickers() {
    if (currentPage < 0 || currentPage >= static_cast<int>(bookPagesSticker.size())) return;
    for (const std::string& id : bookPagesSticker[static_cast<std::size_t>(currentPage)]) {
        const auto found = stickerDict.find(id);
        if (found == stickerDict.end()) continue;
        const auto& [sticker, frames] = found->second;
        SpriteAnimate* shown = TakeSticker();
        if (!shown) continue;
        shown->gameObject()->SetActive(true);
        if (sticker.is_sprite_sheet) {
            shown->Setup(frames, sticker.sprite_sheet_data.frame_ms, sticker.sprite_sheet_data.loop_count, false, true);
            shown->OnClickAction([animate = engine::Ref<SpriteAnimate>(shown)] {
                if (animate) animate->PlayAnimate();
            });
            shown->PlayAnimate();
        } else {
            // A pooled sticker may still carry the replay click of a sprite sheet it showed
            // before.
            shown->OnClickAction({});
            shown->SheetImage()->sprite(frames.empty() ? nullptr : frames.front());
        }
        // Hiding a sticker makes its image transparent, so a reused one has to be made opaque
        // again.
        shown->SheetImage()->color(engine::Color::white());
        engine::RectTransform* rect = shown->SheetRectTransform();
        // The anchors are fractions of the sticker panel: startX "25" and endX "75" cover the
        // middle half of its width. With sizeDelta and position at zero the sticker fills exactly
        // that area and scales with the panel.
        rect->anchorMin({Percent(sticker.startX), Percent(sticker.startY)});
        rect->anchorMax({Percent(sticker.endX), Percent(sticker.endY)});
        rect->sizeDelta({0.0f, 0.0f});
        rect->anchoredPosition({0.0f, 0.0f});
        StickerUsed.emplace_back(shown);
    }
}

SpriteAnimate* Book::TakeSticker() {
    // Reuses hidden stickers first, dropping entries whose object is gone, and builds a new one
    // only when the pool runs out.
    while (!StickerPool.empty()) {
        engine::Ref<SpriteAnimate> pooled = StickerPool.front();
        StickerPool.pop_front();
        if (pooled) return pooled.get();
    }
    if (!StickerPanel) return nullptr;
    return QuorUI::MakeWith<SpriteAnimate>("Sticker", StickerPanel.get(), QuorUI::Fill());
}

// Only the state is reset; the pictures and texts change with the next UpdateSprites.
void Book::ResetCurrentPage() {
    currentPage = 0;
    finished_ = false;
}

std::string Book::GetCurrentText() const {
    if (currentPage < 0 || currentPage >= static_cast<int>(pageText.size())) return {};
    return pageText[static_cast<std::size_t>(currentPage)];
}

void Book::ActiveBtn(bool isActive) {
    if (nextBtn) nextBtn->interactable(isActive);
    // On the first page the button is left as it is, so switching the buttons on does not offer a
    // turn back.
    if (prevBtn && currentPage != 0) prevBtn->interactable(isActive);
}

// Returns the stickers to the pool, unlike HideSticker, which only makes them invisible and leaves
// them in StickerUsed until Flip clears them.
void Book::ClearSticker() {
    for (auto it = StickerUsed.rbegin(); it != StickerUsed.rend(); ++it) {
        if (!*it) continue;
        (*it)->PauseAnimate(false);
        (*it)->SheetImage()->color(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        (*it)->gameObject()->SetActive(false);
        StickerPool.push_back(*it);
    }
    StickerUsed.clear();
}

void Book::HideSticker() {
    for (const auto& sticker : StickerUsed) {
        if (!sticker) continue;
        sticker->PauseAnimate(false);
        sticker->SheetImage()->color(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
}

bool Book::DragRightPage() {
    if (IsTurning()) return false;
    HideSticker();
    // With 10 pages, index 9 ends up here. finished_ is set before ReadFinish is called, so a
    // repeated drag does not report the end again until LoadContent or ResetCurrentPage lowers it.
    if (currentPage >= TotalPageCount() - 1) {
        if (!finished_ && bc) {
            finished_ = true;
            bc->ReadFinish();
        }
        return false;
    }
    mode = FlipMode::RightToLeft;
    pageDragging = true;
    if (bc) bc->SetOnBookUI(false);
    if (nextPage) {
        const int next = currentPage + 1;
        nextPage->sprite(next < TotalPageCount() ? bookPages[static_cast<std::size_t>(next)] : background);
    }
    return true;
}

bool Book::DragLeftPage() {
    if (IsTurning() || currentPage < 1) return false;
    mode = FlipMode::LeftToRight;
    pageDragging = true;
    if (bc) bc->SetOnBookUI(false);
    return true;
}

void Book::ReleasePage() {
    if (!pageDragging) return;
    pageDragging = false;
    if (bc) bc->SetOnBookUI(true);
    // At least one frame, because Update flips only on the step from 1 to 0; a count of 0 would
    // drop the turn. With 12, the twelfth Update flips the page.
    landingFrames_ = turnFrames > 0 ? turnFrames : 1;
}

void Book::Update() {
    // The count is already 0 when Flip runs, so IsTurning is false and a listener of OnFlip may
    // start the next turn.
    if (landingFrames_ > 0 && --landingFrames_ == 0) Flip();
}

void Book::Flip() {
    currentPage += mode == FlipMode::RightToLeft ? 1 : -1;
    // Must come before UpdateSprites, which places the new page's stickers only when StickerUsed
    // is empty. OnFlip follows last, so its listeners see the new page in place.
    if (!StickerUsed.empty()) ClearSticker();
    UpdateSprites();
    OnFlip.Invoke();
}

} // namespace ESL
