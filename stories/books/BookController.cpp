#include "stories/books/BookController.h"
#include "stories/books/BookCache.h"
#include "stories/books/BookLoader.h"
#include "stories/books/BookShelf.h"
#include "stories/books/BookTemplates.h"
#include "stories/books/CoverBook.h"

#include "foundation/files/Services.h"

#include "backend/net/VorlexNetworkManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace ESL {

namespace {

constexpr std::array<const char*, 3> kTags = {"best seller", "suggested", "new"};

} // namespace

void BookController::CreateBook(const std::string& rawJson) {
    auto categories = engine::JsonUtility::FromJson<std::vector<BookCategory>>(rawJson);
    if (!categories) {
        engine::Debug::LogError("[BookController] the book categories do not read: " + categories.error());
        return;
    }
    for (const BookCategory& category : *categories) {
        engine::Debug::Log("[BookController] category " + category.category_id + " " + category.category + " " +
                           category.category_img + " " + std::to_string(category.books.size()));
        BookShelf* shelf = BookTemplates::MakeShelf(category.category + "_Shelf", bookShelfContent.get());
        shelf->SetLabel(category.category);
        shelves.emplace_back(shelf);
        for (const BookCoverData& book : category.books) {
            CoverBook* cover = MakeCover(book, shelf->content.get());
            if (!cover) continue;
            // A book of two categories stays listed under its first.
            if (!coverbooks.contains(book._id)) {
                booksId.push_back(book._id);
                coverbooks.insert_or_assign(book._id, std::pair{category.category, engine::Ref<CoverBook>(cover)});
            }
            shelf->AddCover();
            if (!book.tag.empty()) CreateBookHasTag(book);
        }
    }
}

CoverBook* BookController::MakeCover(const BookCoverData& book, engine::Transform* parent) {
    const auto folder = BookCache::GetBookIdPath(book._id);
    CoverBook* cover = BookTemplates::MakeCover(parent);
    cover->bc = engine::Ref<BookController>(this);
    if (!folder || !cover->SetUp(book, *folder)) {
        engine::Object::DestroyImmediate(cover->gameObject());
        return nullptr;
    }
    return cover;
}

void BookController::CreateBookHasTag(const BookCoverData& book) {
    CoverBook* cover = MakeCover(book, topBookShelfContent.get());
    if (!cover) return;
    cover->transform()->localScale({kTopShelfScale, kTopShelfScale, 1.0f});
    if (!cover->tagImg) return;
    cover->tagImg->gameObject()->SetActive(true);
    if (cover->tagText) cover->tagText->text(TagLabel(book.tag));
    if (const auto colour = TagColor(tagColor, book.tag)) cover->tagImg->color(*colour);
}

std::optional<engine::Color> BookController::TagColor(const std::array<engine::Color, 3>& colours,
                                                      const std::string& tag) {
    for (std::size_t i = 0; i < kTags.size(); ++i)
        if (tag == kTags[i]) return colours[i];
    return std::nullopt;
}

std::string BookController::TagLabel(const std::string& tag) {
    std::string label = tag;
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

std::pair<std::string, CoverBook*> BookController::GetCoverBook(const std::string& bookId) const {
    const auto found = coverbooks.find(bookId);
    if (found == coverbooks.end()) return {std::string{}, nullptr};
    return {found->second.first, found->second.second.get()};
}

void BookController::OpenBookByBookID(const std::string& bookId) {
    currentBookID = bookId;
    GetBookData(bookId, engine::BindTo(this, [this](BookInfo info) { OpenBookByData(std::move(info)); }));
}

void BookController::OpenBookByData(BookInfo bookInfo) {
    currentBook = std::move(bookInfo);
    const auto folder = BookCache::GetBookIdPath(currentBook._id);
    if (!folder || !bookLoader) return;
    bookLoader->LoadContent(currentBook.pages, *folder, {});
}

void BookController::GetBookData(const std::string& bookId, std::function<void(BookInfo)> callback) {
    VorlexNetworkManager::Instance()->GetGameDataById(
        kGameType, bookId, engine::BindTo(this, [bookId, callback = std::move(callback)](std::string reply) {
            BookInfo info;
            if (auto parsed = engine::JsonUtility::FromJson<BookInfo>(reply)) info = std::move(*parsed);
            else engine::Debug::LogError("Something wrong while downloading book " + parsed.error());
            if (const auto folder = BookCache::GetBookIdPath(bookId)) Quor::Services::WriteJson(info, bookId, *folder);
            if (callback) callback(std::move(info));
        }));
}

CoverBook* BookController::GetNextBook() const {
    if (booksId.empty()) return nullptr;
    const auto at = std::find(booksId.begin(), booksId.end(), currentBookID);
    const std::size_t next =
        at == booksId.end() ? 0 : (static_cast<std::size_t>(at - booksId.begin()) + 1) % booksId.size();
    return GetCoverBook(booksId[next]).second;
}

std::vector<CoverBook*> BookController::SearchingBookContains(const std::string& word) const {
    const std::string lower = engine::ToLowerInvariant(word);
    std::vector<CoverBook*> found;
    for (const auto& [id, entry] : coverbooks)
        if (entry.second && engine::ToLowerInvariant(entry.second->Info.name).find(lower) != std::string::npos)
            found.push_back(entry.second.get());
    return found;
}

void BookController::IncreaseStar(std::int32_t value) {
    StarAmount += value;
    OnIncreaseStar.Invoke(value);
}

void BookController::DecreaseStar(std::int32_t value) {
    StarAmount = std::max(0, StarAmount - value);
    OnIncreaseStar.Invoke(value);
}

} // namespace ESL
