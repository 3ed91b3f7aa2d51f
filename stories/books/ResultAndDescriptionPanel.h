#pragma once
#include "stories/books/BookData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace ESL {

class BookController;
class CoverBook;

// One book's cover, title and description: before reading from a cover's
// description button, after reading as the next book to read.
class ResultAndDescriptionPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> coverColorImg;
    engine::Ref<engine::Image> parentTextImg;
    engine::Ref<engine::Text> bookNameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> menuBtn;
    engine::Ref<engine::Button> replayBtn;
    engine::Ref<BookController> bc;
    std::string bookId;

    void Show(std::shared_ptr<engine::Sprite> sprite, const BookCoverData& info);
    // The cover's book before reading: only the close button.
    void ShowDescription(const CoverBook& coverBook);
    // After reading: the next book of the shelf order, with the menu and replay buttons.
    void ShowResult();
    void Hide();

protected:
    void Start() override;

private:
    void ShowButtons(bool result);
};

} // namespace ESL
