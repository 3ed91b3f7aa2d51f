/*
 * Lays out one category's books in rows of three, rebuilding the page on each Show. BookController
 * makes the real covers, while the panel makes the shelves and the invisible fillers. Hide only
 * deactivates the page, so its shelves stay until the next Show.
 */
#include "stories/books/CategoryShelfPanel.h"
#include "stories/books/BookController.h"
#include "stories/books/BookTemplates.h"
#include "stories/books/CoverBook.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace ESL {

// Seven books give shelves of 3, 3 and 1, and the last gets two placeholders. Four books give two
// shelves plus a bare third; an empty list gives three bare shelves. Without bc the old shelves
// are still removed and the page stays empty.
void CategoryShelfPanel::Show(const std::string& shelfName, const std::vector<BookCoverData>& books) {
    gameObject()->SetActive(true);
    if (headerText) headerText->text(shelfName);
    for (const auto& shelf : listShelf)
        if (shelf) engine::Object::DestroyImmediate(shelf->gameObject());
    listShelf.clear();
    if (!bc) return;

    CategoryShelf* shelf = nullptr;
    for (std::size_t i = 0; i < books.size(); ++i) {
        if (i % kBooksPerShelf == 0) shelf = CloneShelf();
        CoverBook* cover = bc->MakeCover(books[i], shelf->ShelfContent.get());
        // The place comes from the row's child count, not from i, so a book without a cover does
        // not reserve a place by its index.
        if (cover) BookTemplates::PlaceCover(*cover->transform(), shelf->ShelfContent->childCount() - 1);
    }
    // The last shelf keeps its covers where a full shelf has them.
    while (shelf && shelf->ShelfContent->childCount() < kBooksPerShelf) {
        // Made from the template directly, without SetUp, so it has no book and starts no
        // download.
        CoverBook* placeholder = BookTemplates::MakeCover(shelf->ShelfContent.get());
        auto* group = placeholder->gameObject()->AddComponent<engine::CanvasGroup>();
        group->alpha(0.0f);
        group->blocksRaycasts(false);
        group->interactable(false);
        BookTemplates::PlaceCover(*placeholder->transform(), shelf->ShelfContent->childCount() - 1);
    }
    while (static_cast<int>(listShelf.size()) < kLeastShelves) CloneShelf();
    engine::Debug::Log("[CategoryShelfPanel] " + shelfName + ": " + std::to_string(books.size()) + " books on " +
                       std::to_string(listShelf.size()) + " shelves");
}

void CategoryShelfPanel::Hide() { gameObject()->SetActive(false); }

CategoryShelf* CategoryShelfPanel::CloneShelf() {
    CategoryShelf* shelf = BookTemplates::MakeCategoryShelf(shelfColumn ? shelfColumn.get() : transform());
    // The list's size is the new shelf's row, so it must be read before the shelf is appended.
    BookTemplates::PlaceShelf(*shelf->transform(), static_cast<int>(listShelf.size()));
    shelf->gameObject()->SetActive(true);
    listShelf.emplace_back(shelf);
    return shelf;
}

} // namespace ESL
