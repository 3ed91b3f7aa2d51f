#pragma once
#include "stories/books/BookData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace ESL {

class BookController;

// A book's cover on a shelf. Setting it up checks the book's cache folder
// against the book's version (its updated_at) and fills it: the cover record,
// then the cover picture, from the folder or downloaded into it.
class CoverBook : public engine::MonoBehaviour {
public:
    static constexpr int kCoverTries = 15;
    static constexpr int kCoverTimeOut = 60;

    engine::Ref<engine::Button> coverButton;
    engine::Ref<engine::Button> descriptionButton;
    engine::Ref<engine::Button> reloadImageButton;
    engine::Ref<engine::Image> tagImg;
    engine::Ref<engine::Text> tagText;
    engine::Ref<engine::Image> coverImage;
    engine::Ref<engine::Image> coverColor;
    engine::Ref<engine::Image> nameBand;
    engine::Ref<engine::Text> BookName;
    engine::Ref<engine::GameObject> animationLoad;
    engine::Ref<BookController> bc;
    BookCoverData Info;
    std::string path;

    // Prepares the cover for the book and its cache folder; false when it
    // cannot be shown (no cover link, or the folder cannot be kept).
    bool SetUp(BookCoverData data, std::string coverBookPath);

    std::shared_ptr<engine::Sprite> Sprite() const;
    // The frame colour of a book's hex colour text (with or without its "#"); white when empty or unreadable.
    static engine::Color FrameColor(const std::string& color);
    // The title band: the frame colour, half see-through.
    static engine::Color BandColor(engine::Color frame);

protected:
    void Start() override;

private:
    bool CheckCache();
    void ShowPicture(std::shared_ptr<engine::Sprite> sprite);
    void Reload();
};

} // namespace ESL
