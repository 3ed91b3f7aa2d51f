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
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioClip;
class Button;
class GameObject;
class Transform;
} // namespace engine

namespace ESL {

class BookActivity;
class BookConvertStarPanel;
class BookDisplayStar;
class BookShelf;
class CategoryBookPanel;
class CoverBook;
class OnBookUIController;
class OpenBookPanel;
class ResultAndDescriptionPanel;
class SearchingPanel;
class TTSController;

// The storybook library of the scene ESLBook: the categories of game type
// "ESL" as shelves, the tagged books again on the top shelf, opening, closing
// and finishing a book, and the stars of the visit. Opened as a learning-path
// activity it opens that activity's book at once and returns to the learning
// path when the book is closed or finished.
class BookController : public engine::MonoBehaviour {
public:
    static constexpr const char* kGameType = "ESL";
    static constexpr float kTopShelfScale = 1.25f;
    static constexpr float kMusicVolume = 0.15f;
    // From this many stars the star conversion runs before the result.
    static constexpr std::int32_t kConvertStars = 10;

    // Badge colours of "best seller", "suggested" and "new" (set in the scene).
    std::array<engine::Color, 3> tagColor{};
    engine::Ref<engine::GameObject> BookShelfPanel;
    engine::Ref<engine::Transform> bookShelfContent;
    engine::Ref<engine::Transform> topBookShelfContent;
    engine::Ref<engine::Button> SearchingLabel;
    engine::Ref<engine::GameObject> barrierBtn;
    engine::Ref<CategoryBookPanel> categoryBookPanel;
    engine::Ref<SearchingPanel> searchingPanel;
    engine::Ref<ResultAndDescriptionPanel> resultDescriptionPanel;
    engine::Ref<BookDisplayStar> bookDisplayStar;
    engine::Ref<BookConvertStarPanel> bookConvertStarPanel;
    engine::Ref<OpenBookPanel> openBookPanel;
    engine::Ref<OnBookUIController> onBookUIController;
    engine::Ref<ESL::TTSController> TTSController;
    engine::Ref<BookActivity> activity;
    std::vector<std::shared_ptr<engine::AudioClip>> musicClips;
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
    // The learning-path activity's book, fetched by the activity's flow.
    void OpenRedirectBook(BookInfo bookInfo);
    void GetBookData(const std::string& bookId, std::function<void(BookInfo)> callback);
    void OnExitBook();
    void BackToBookShelf();
    void ReadFinish();
    // The book just read again from its first page, its content as loaded.
    void OnClickReplay();
    CoverBook* GetNextBook() const;
    std::vector<CoverBook*> SearchingBookContains(const std::string& word) const;
    void IncreaseStar(std::int32_t value);
    void DecreaseStar(std::int32_t value);
    void ReceiveSound(int index, std::shared_ptr<engine::AudioClip> clip);
    void SetOnBookUI(bool isActive);
    void NextBlink();
    void PlayMainBGM();
    // The loading overlay over the library while a request or the current page is on its way.
    static void ShowLoading(bool shown);
    // A cover of the book under parent, set up with the book's cache folder; none (and nothing left
    // under parent) when it cannot be shown.
    CoverBook* MakeCover(const BookCoverData& book, engine::Transform* parent);

protected:
    void Awake() override;
    void Start() override;

private:
    void Process();
    bool SearchOpen() const;
    void ShowReader(const std::string& bookId);
    static void KeepBookData(const BookInfo& info);
    void ResultStep();
};

} // namespace ESL
