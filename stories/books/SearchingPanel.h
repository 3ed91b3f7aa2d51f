#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class Transform;
} // namespace engine

namespace ESL {

class BookController;
class CoverBook;

// One search result: the book's cover picture in its frame colour; tapped it
// is selected and shows its play and description buttons.
class SearchingBook : public engine::MonoBehaviour {
public:
    using SelectAction = std::function<void(SearchingBook&)>;

    engine::Ref<engine::Button> bookCoverButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> descriptionButton;
    engine::Ref<engine::Image> searchingCoverImage;
    engine::Ref<engine::Image> searchingCoverBook;
    engine::Ref<BookController> bc;
    engine::Ref<CoverBook> cover;

    void Setup(CoverBook& coverBook, SelectAction onSelect);
    void Selection();
    void Unselect();
};

// The search panel: every change of its input lists, in a row, the books
// whose title holds the typed text, whatever its case.
class SearchingPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> horizontalContent;
    engine::Ref<engine::InputField> searchingInput;
    engine::Ref<SearchingBook> currentSelect;
    engine::Ref<BookController> bc;

    // Shows the panel with the input focused.
    void Active();
    void OnSearching(const std::string& word);
    void OnSelect(SearchingBook& newBook);

protected:
    void Start() override;
};

} // namespace ESL
