#pragma once
#include "stories/books/BookData.h"
#include "stories/books/BookLoader.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class SpriteAnimate;

namespace engine {
class AudioClip;
class Button;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace ESL {

class BookController;

// The open book as a two-page spread: the current page on the right with its
// text and stickers, the previous page on the left. A turn is one page: it
// starts when a corner is dragged (by a finger or the automatic turn), and
// once the page is let go it goes on to the other side over turnFrames frames.
// Turning forward from the last page finishes the book instead.
class Book : public engine::MonoBehaviour {
public:
    enum class FlipMode { RightToLeft = 0, LeftToRight = 1 };
    // The frames a released page takes to land (set in the scene).
    int turnFrames = 12;

    engine::Ref<BookLoader> bookLoader;
    engine::Ref<BookController> bc;
    engine::Ref<engine::Image> page;
    engine::Ref<engine::Image> pageL;
    engine::Ref<engine::Image> nextPage; // under the curl while a page turns
    engine::Ref<engine::Text> bookText;
    engine::Ref<engine::Text> bookTextL;
    std::vector<std::string> pageText;
    std::vector<std::shared_ptr<engine::Sprite>> bookPages;
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> blankPage;
    std::vector<bool> contentSuccess;
    std::vector<std::vector<std::string>> bookPagesSticker;
    StickerMap stickerDict; // every sticker received so far, kept across books
    engine::Ref<engine::Transform> StickerPanel;
    std::deque<engine::Ref<SpriteAnimate>> StickerPool;
    std::vector<engine::Ref<SpriteAnimate>> StickerUsed;
    engine::Ref<engine::Button> prevBtn;
    engine::Ref<engine::Button> nextBtn;
    int currentPage = 0;
    engine::Event<int> OnFinishLoadContent;
    engine::Event<> OnFlip;
    FlipMode mode = FlipMode::RightToLeft;
    bool pageDragging = false;

    int TotalPageCount() const { return static_cast<int>(bookPages.size()); }
    // The current page's text; empty outside the pages.
    std::string GetCurrentText() const;
    // Loads the book's music first when it has any, then its pages.
    void LoadContent(const BookInfo& bookInfo, const std::string& bookPath);
    void OnReceiveData(int index, std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::AudioClip> clip,
                       StickerMap sheetDict);
    void UpdateSprites();
    void ResetCurrentPage();
    void ActiveBtn(bool isActive);
    void ClearSticker();
    void HideSticker();

    // The right corner taken: false when the page is the last one, which
    // finishes the book (once) in place of a turn.
    bool DragRightPage();
    // The left corner taken: false on the first page.
    bool DragLeftPage();
    // The dragged page let go: it lands on the other side.
    void ReleasePage();
    bool IsTurning() const { return pageDragging || landingFrames_ > 0; }

protected:
    void Update() override;

private:
    void StartLoader(const BookInfo& bookInfo, const std::string& bookPath);
    void ShowStickers();
    SpriteAnimate* TakeSticker();
    void Flip();

    int landingFrames_ = 0;
    bool finished_ = false;
};

} // namespace ESL
