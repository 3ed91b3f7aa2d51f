#pragma once
#include "stories/books/BookData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace ESL {

class BookController;

// A shelf of the category page: the row its covers stand in.
class CategoryShelf : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> ShelfContent;
};

// The page of one category: its books on shelves of three, the last shelf
// filled with invisible placeholders, and never fewer than three shelves.
class CategoryShelfPanel : public engine::MonoBehaviour {
public:
    static constexpr int kBooksPerShelf = 3;
    static constexpr int kLeastShelves = 3;

    engine::Ref<engine::Text> headerText;
    // The column the shelves stand in.
    engine::Ref<engine::Transform> shelfColumn;
    engine::Ref<BookController> bc;
    std::vector<engine::Ref<CategoryShelf>> listShelf;

    void Show(const std::string& shelfName, const std::vector<BookCoverData>& books);
    void Hide();
    CategoryShelf* CloneShelf();
};

} // namespace ESL
