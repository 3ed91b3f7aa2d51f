/*
 * Readies the reader for a book and forwards a few calls to it. Show resets the page position and
 * clears what the last book left on the spread before the panel becomes visible, while LoadContent
 * resets the per-page lists.
 */
#include "stories/books/OpenBookPanel.h"
#include "stories/books/AutoFlip.h"
#include "stories/books/Book.h"
#include "stories/books/TTSController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ESL {

void OpenBookPanel::Show() {
    if (book) book->ResetCurrentPage();
    if (autoFlip) autoFlip->PageFlipped();
    if (book && book->page) book->page->sprite(noImageSprite);
    // A new book's first spread has no left page yet.
    if (book && book->pageL) book->pageL->sprite(book->blankPage);
    if (book && book->bookTextL) book->bookTextL->text({});
    gameObject()->SetActive(true);
}

void OpenBookPanel::Hide() { gameObject()->SetActive(false); }

void OpenBookPanel::UpdateSprites() {
    if (book) book->UpdateSprites();
}

void OpenBookPanel::LoadContent(const BookInfo& bookInfo, const std::string& path) {
    if (!book) return;
    const std::size_t count = bookInfo.pages.size();
    // Sized before the book starts loading, so that a page's index is valid in each list even
    // while its picture is still null.
    book->bookPages.assign(count, nullptr);
    book->pageText.assign(count, std::string{});
    book->contentSuccess.assign(count, false);
    book->bookPagesSticker.assign(count, {});
    // The narration's lists get the same count, as both sides are indexed by the current page.
    if (ttsController) ttsController->ResetPages(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) book->pageText[i] = bookInfo.pages[i].text;
    book->LoadContent(bookInfo, path);
}

} // namespace ESL
