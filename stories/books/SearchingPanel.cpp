/*
 * Turns typed text into a row of tappable results. Each input change goes through OnSearching,
 * which empties the row, asks the book controller for matching covers and sets up one
 * SearchingBook for each. A tap comes back through the callback given to Setup, and OnSelect keeps
 * at most one result selected. The results refer to the shelf's covers, from which they take
 * picture, colour and book id.
 */
#include "stories/books/SearchingPanel.h"
#include "stories/books/BookController.h"
#include "stories/books/BookTemplates.h"
#include "stories/books/CoverBook.h"
#include "stories/books/ResultAndDescriptionPanel.h"

#include "backend/localization/UILocalizationExtension.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

#include <string>
#include <utility>
#include <vector>

namespace ESL {

// Meant to run once per result: it adds its listeners without removing earlier ones, so a second
// call on the same object would make a tap act twice.
void SearchingBook::Setup(CoverBook& coverBook, SelectAction onSelect) {
    gameObject()->SetActive(true);
    cover = engine::Ref<CoverBook>(&coverBook);
    if (searchingCoverImage) searchingCoverImage->sprite(coverBook.Sprite());
    // Copies the colour the cover already shows instead of working it out again from the book's
    // data.
    if (searchingCoverBook && coverBook.coverColor) searchingCoverBook->color(coverBook.coverColor->color());
    if (bookCoverButton)
        bookCoverButton->onClick().AddListener(this, [this, onSelect = std::move(onSelect)] {
            if (onSelect) onSelect(*this);
        });
    if (playButton)
        playButton->onClick().AddListener(this, [this] {
            if (bc && cover) bc->OpenBookByBookID(cover->Info._id);
        });
    if (descriptionButton)
        descriptionButton->onClick().AddListener(this, [this] {
            if (bc && bc->resultDescriptionPanel && cover) bc->resultDescriptionPanel->ShowDescription(*cover);
        });
}

void SearchingBook::Selection() {
    if (playButton) playButton->gameObject()->SetActive(true);
    if (descriptionButton) descriptionButton->gameObject()->SetActive(true);
}

void SearchingBook::Unselect() {
    if (playButton) playButton->gameObject()->SetActive(false);
    if (descriptionButton) descriptionButton->gameObject()->SetActive(false);
}

void SearchingPanel::Start() {
    if (!searchingInput) return;
    searchingInput->onValueChanged().AddListener(this, [this](const std::string& word) { OnSearching(word); });
    if (searchingInput->textComponent())
        UILocalizationExtension::ProcessText(searchingInput->textComponent(), Localization::FontType::A);
}

void SearchingPanel::Active() {
    gameObject()->SetActive(true);
    if (!searchingInput) return;
    // Selected as well, so that the keyboard's typing goes to it.
    searchingInput->Select();
    searchingInput->ActivateInputField();
}

void SearchingPanel::OnSearching(const std::string& word) {
    // Dropped before the row is emptied, since the selected result is one of the objects about to
    // be destroyed.
    currentSelect = {};
    // The loop ends because DestroyImmediate takes the child out at once; with a delayed destroy
    // childCount would not fall and the loop would never finish.
    if (horizontalContent)
        while (horizontalContent->childCount() > 0)
            engine::Object::DestroyImmediate(horizontalContent->GetChild(0)->gameObject());
    // An empty input lists nothing; the old results are already gone by now.
    if (word.empty() || !bc || !horizontalContent) return;
    const std::vector<CoverBook*> books = bc->SearchingBookContains(word);
    engine::Debug::Log("[SearchingPanel] \"" + word + "\": " + std::to_string(books.size()) + " books");
    for (CoverBook* found : books) {
        SearchingBook* result = BookTemplates::MakeSearchingBook(horizontalContent.get());
        result->bc = bc;
        // The new result is already a child when it is placed, so its index is the count less one:
        // 0 for the first, 1 for the second.
        BookTemplates::PlaceCover(*result->transform(), static_cast<int>(horizontalContent->childCount()) - 1);
        result->Setup(*found, [this](SearchingBook& selected) { OnSelect(selected); });
    }
}

void SearchingPanel::OnSelect(SearchingBook& newBook) {
    // Hiding first and showing after also works for a second tap on the same result: its buttons
    // end up visible.
    if (currentSelect) currentSelect->Unselect();
    currentSelect = engine::Ref<SearchingBook>(&newBook);
    newBook.Selection();
}

} // namespace ESL
