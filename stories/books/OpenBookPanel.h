#pragma once
#include "stories/books/BookData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
} // namespace engine

namespace ESL {

class AutoFlip;
class Book;
class TTSController;

// The reader's panel: it opens a book on its first page and hands the
// book's pages to the reader and the narration.
class OpenBookPanel : public engine::MonoBehaviour {
public:
    engine::Ref<Book> book;
    engine::Ref<AutoFlip> autoFlip;
    engine::Ref<TTSController> ttsController;
    std::shared_ptr<engine::Sprite> noImageSprite; // the right page while the first page loads

    void Show();
    void Hide();
    void UpdateSprites();
    void LoadContent(const BookInfo& bookInfo, const std::string& path);
};

} // namespace ESL
