#pragma once
#include "stories/books/BookData.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace ESL {

class BookLoader;
class BookShelf;
class CoverBook;

// The storybook library of the scene ESLBook: the categories of game type
// "ESL" as shelves, the tagged books again on the top shelf, opening a book
// and the stars of the visit.
class BookController : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameType = "ESL";
    static constexpr float kTopShelfScale = 1.25f;

    // Badge colours of "best seller", "suggested" and "new" (set in the scene).
    std::array<engine::Color, 3> tagColor{};
    engine::Ref<engine::Transform> bookShelfContent;
    engine::Ref<engine::Transform> topBookShelfContent;
    engine::Ref<BookLoader> bookLoader;
    // Every shelf cover by book id with its category, in creation order.
    engine::OrderedMap<std::string, std::pair<std::string, engine::Ref<CoverBook>>> coverbooks;
    std::vector<std::string> booksId;
    std::vector<engine::Ref<BookShelf>> shelves;
    std::string currentBookID;
    BookInfo currentBook;
    std::int32_t StarAmount = 0;
    engine::Event<std::int32_t> OnIncreaseStar;
    bool IsRedirect = false;

    // Builds the shelves from the category list's answer.
    void CreateBook(const std::string& rawJson);
    void CreateBookHasTag(const BookCoverData& book);
    // The badge colour of a tag; none for a tag of another spelling.
    static std::optional<engine::Color> TagColor(const std::array<engine::Color, 3>& colours, const std::string& tag);
    // The tag as the badge shows it: its first letter upper-cased.
    static std::string TagLabel(const std::string& tag);

    std::pair<std::string, CoverBook*> GetCoverBook(const std::string& bookId) const;
    void OpenBookByBookID(const std::string& bookId);
    void OpenBookByData(BookInfo bookInfo);
    void GetBookData(const std::string& bookId, std::function<void(BookInfo)> callback);
    CoverBook* GetNextBook() const;
    std::vector<CoverBook*> SearchingBookContains(const std::string& word) const;
    void IncreaseStar(std::int32_t value);
    void DecreaseStar(std::int32_t value);

private:
    CoverBook* MakeCover(const BookCoverData& book, engine::Transform* parent);
};

} // namespace ESL
