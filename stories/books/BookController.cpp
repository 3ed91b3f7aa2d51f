/*
 * Fills the library's shelves from the category list and takes one book at a time through opening,
 * reading, finishing and return. Start fixes IsRedirect and the later steps branch on it: a
 * redirected visit gets its book through OpenRedirectBook and leaves the scene at the end, while a
 * free visit opens books by id and goes back to the shelves. Both meet in OpenBookByData, after
 * ShowReader has set currentBookID. ReadFinish leads through the optional star conversion to
 * ResultStep. coverbooks and booksId, filled together in CreateBook, serve lookup, search and the
 * order of the next book.
 */
#include "stories/books/BookController.h"
#include "stories/books/Book.h"
#include "stories/books/BookActivity.h"
#include "stories/books/BookCache.h"
#include "stories/books/BookConvertStarPanel.h"
#include "stories/books/BookShelf.h"
#include "stories/books/BookTemplates.h"
#include "stories/books/CategoryBookPanel.h"
#include "stories/books/CoverBook.h"
#include "stories/books/OnBookUIController.h"
#include "stories/books/OpenBookPanel.h"
#include "stories/books/ResultAndDescriptionPanel.h"
#include "stories/books/SearchingPanel.h"
#include "stories/books/TTSController.h"

#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace ESL {

namespace {

// The order is that of tagColor: entry i is coloured by tagColor[i], so the two must change
// together.
constexpr std::array<const char*, 3> kTags = {"best seller", "suggested", "new"};

} // namespace

void BookController::ShowLoading(bool shown) {
    LoadingPanel* loading = LoadingPanel::Instance();
    if (!loading) return;
    if (shown) loading->Show(false, LoadingPanel::Mode::Normal);
    else loading->Hide();
}

void BookController::Awake() {
    if (openBookPanel) openBookPanel->Hide();
}

void BookController::Start() {
    // Set before Process runs, which reads it to decide whether to request the shelves.
    IsRedirect = BookActivity::RedirectGame().has_value();
    UniversalBack::Instance()->ShowButton(engine::BindTo(this, [this] {
        // One handler serves two levels: with the search panel open it only returns to the
        // shelves, and otherwise it leaves the scene.
        if (SearchOpen()) {
            searchingPanel->gameObject()->SetActive(false);
            if (BookShelfPanel) BookShelfPanel->SetActive(true);
            return;
        }
        UniversalBack::Instance()->HideButton();
        if (auto* loader = LoadingSceneManager::Instance()) loader->LoadScene(SceneName::newLearningPath);
    }));
    if (SearchingLabel)
        SearchingLabel->onClick().AddListener(this, [this] {
            if (searchingPanel) searchingPanel->Active();
            if (BookShelfPanel) BookShelfPanel->SetActive(false);
        });
    // One clip of the candidates stays: the library's music.
    while (musicClips.size() > 1)
        musicClips.erase(musicClips.begin() + engine::Random::Range(0, static_cast<int>(musicClips.size())));
    PlayMainBGM();
    Process();
}

bool BookController::SearchOpen() const { return searchingPanel && searchingPanel->gameObject()->activeSelf(); }

void BookController::Process() {
    if (auto* loader = LoadingSceneManager::Instance()) loader->Hide();
    // Registered before the redirect return below, so a learning-path book also starts speaking
    // once its content has loaded.
    if (openBookPanel && openBookPanel->book && TTSController)
        openBookPanel->book->OnFinishLoadContent.Add(this, [this](int) { TTSController->SpeakFunction(true); });
    // The learning path's book comes through the scene's activity.
    if (IsRedirect) return;
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!network) return;
    // Shown only after the network manager is known to exist, because the reply is what hides it
    // again. CreateBook returns normally on an unreadable list, so the overlay goes in that case
    // too.
    ShowLoading(true);
    network->GetGameCategory(kGameType, engine::BindTo(this, [this](std::string reply) {
                                 CreateBook(reply);
                                 ShowLoading(false);
                             }));
}

void BookController::PlayMainBGM() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || musicClips.empty() || !musicClips.front()) return;
    sound->StopAllMusic();
    sound->PlayMusic(musicClips.front(), kMusicVolume, true);
}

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
        // The new shelf is not in the list yet, so the size is its zero-based position: the first
        // shelf gets 0.
        BookTemplates::PlaceShelf(*shelf->transform(), static_cast<int>(shelves.size()));
        shelves.emplace_back(shelf);
        if (categoryBookPanel) categoryBookPanel->Create(category);
        for (const BookCoverData& book : category.books) {
            CoverBook* cover = MakeCover(book, shelf->content.get());
            // Skipping ahead of PlaceCover and AddCover keeps a book that cannot be shown from
            // taking a place on the shelf.
            if (!cover) continue;
            // A book of two categories stays listed under its first.
            if (!coverbooks.contains(book._id)) {
                // The list grows together with the map, so an id occurs once in the cycle
                // GetNextBook walks.
                booksId.push_back(book._id);
                coverbooks.insert_or_assign(book._id, std::pair{category.category, engine::Ref<CoverBook>(cover)});
            }
            BookTemplates::PlaceCover(*cover->transform(), shelf->coverCount);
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
        // The cover is made before either check, so a refused id or a failed SetUp has to remove
        // it. Removing it at once matters to CreateBookHasTag, which places a cover by counting
        // the children of the top shelf.
        engine::Object::DestroyImmediate(cover->gameObject());
        return nullptr;
    }
    return cover;
}

// The top shelf gets a second cover of its own. It is not entered in coverbooks, so lookups and
// searches return the one on the category shelf.
void BookController::CreateBookHasTag(const BookCoverData& book) {
    CoverBook* cover = MakeCover(book, topBookShelfContent.get());
    if (!cover) return;
    // The new cover is already a child and must not count itself: with four children it is placed
    // at 3.
    const int placed = static_cast<int>(topBookShelfContent->childCount()) - 1;
    BookTemplates::PlaceCover(*cover->transform(), placed, kTopShelfScale);
    if (!cover->tagImg) return;
    cover->tagImg->gameObject()->SetActive(true);
    if (cover->tagText) cover->tagText->text(TagLabel(book.tag));
    if (const auto colour = TagColor(tagColor, book.tag)) cover->tagImg->color(*colour);
}

// The match is exact and goes by position: "suggested" is kTags[1] and takes colours[1], while
// "New" matches nothing and the caller leaves the badge's colour as it was.
std::optional<engine::Color> BookController::TagColor(const std::array<engine::Color, 3>& colours,
                                                      const std::string& tag) {
    for (std::size_t i = 0; i < kTags.size(); ++i)
        if (tag == kTags[i]) return colours[i];
    return std::nullopt;
}

std::string BookController::TagLabel(const std::string& tag) {
    std::string label = tag;
    // std::toupper needs a value in the unsigned char range, hence the inner cast; "best seller"
    // becomes "Best seller".
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

// An unknown id gives an empty category and a null cover. The category can be read without a test,
// as the analytics calls do, but the pointer needs one.
std::pair<std::string, CoverBook*> BookController::GetCoverBook(const std::string& bookId) const {
    const auto found = coverbooks.find(bookId);
    if (found == coverbooks.end()) return {std::string{}, nullptr};
    return {found->second.first, found->second.second.get()};
}

void BookController::ShowReader(const std::string& bookId) {
    if (openBookPanel) openBookPanel->Show();
    // Set before the book's data is there; GetNextBook and ResultStep look the book up by this id,
    // not by currentBook._id.
    currentBookID = bookId;
    if (barrierBtn) barrierBtn->SetActive(true);
    UniversalBack::Instance()->Hide();
    UniversalPause::Instance()->SetEvent(engine::BindTo(this, [this] { OnExitBook(); }), {}, {});
}

void BookController::OpenBookByBookID(const std::string& bookId) {
    ShowReader(bookId);
    ShowLoading(true);
    GetBookData(bookId, engine::BindTo(this, [this](BookInfo info) { OpenBookByData(std::move(info)); }));
}

void BookController::OpenRedirectBook(BookInfo bookInfo) {
    KeepBookData(bookInfo);
    // The id is read here, so this call has to come before bookInfo is moved from.
    ShowReader(bookInfo._id);
    OpenBookByData(std::move(bookInfo));
}

void BookController::OpenBookByData(BookInfo bookInfo) {
    currentBook = std::move(bookInfo);
    const auto folder = BookCache::GetBookIdPath(currentBook._id);
    if (!folder || currentBook.pages.empty()) {
        // A record without pages (or one that did not read) has nothing to show.
        ShowLoading(false);
        return OnExitBook();
    }
    if (openBookPanel) openBookPanel->LoadContent(currentBook, *folder);
    SetOnBookUI(true);
    if (openBookPanel) openBookPanel->UpdateSprites();
    // Reported for free reading only; ResultStep sends the matching end under the same condition.
    if (!IsRedirect)
        AnalyticsManager::Instance()->StartFreeplayBook(GetCoverBook(currentBook._id).first, currentBook.name);
}

void BookController::KeepBookData(const BookInfo& info) {
    if (const auto folder = BookCache::GetBookIdPath(info._id)) Quor::Services::WriteJson(info, info._id, *folder);
}

void BookController::GetBookData(const std::string& bookId, std::function<void(BookInfo)> callback) {
    VorlexNetworkManager* network = VorlexNetworkManager::Instance();
    if (!network) return;
    network->GetGameDataById(
        kGameType, bookId, engine::BindTo(this, [bookId, callback = std::move(callback)](std::string reply) {
            // A reply that does not parse leaves this record blank except for the id filled in
            // below. The callback still runs, and OpenBookByData then finds no pages and goes back
            // through OnExitBook.
            BookInfo info;
            if (auto parsed = engine::JsonUtility::FromJson<BookInfo>(reply)) info = std::move(*parsed);
            else engine::Debug::LogError("Something wrong while downloading book " + parsed.error());
            if (info._id.empty()) info._id = bookId;
            KeepBookData(info);
            if (callback) callback(std::move(info));
        }));
}

void BookController::OnExitBook() {
    if (IsRedirect) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Select");
        if (auto* loader = LoadingSceneManager::Instance()) loader->LoadScene(SceneName::newLearningPath);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->NormalMusicVolume();
    if (openBookPanel && openBookPanel->book) openBookPanel->book->ClearSticker();
    UniversalBack::Instance()->Show();
    PlayMainBGM();
    BackToBookShelf();
}

void BookController::BackToBookShelf() {
    if (onBookUIController) onBookUIController->Hide();
    if (barrierBtn) barrierBtn->SetActive(false);
    if (openBookPanel) openBookPanel->Hide();
    if (resultDescriptionPanel) resultDescriptionPanel->Hide();
    // A book opened while the search panel is up returns to that panel instead of the shelves.
    if (BookShelfPanel && !SearchOpen()) BookShelfPanel->SetActive(true);
}

void BookController::ReadFinish() {
    engine::Debug::Log("[BookController] finished " + currentBookID + " with " + std::to_string(StarAmount) + " stars");
    if (!IsRedirect) {
        UniversalPause::Instance()->Hide();
        UniversalBack::Instance()->Hide();
    }
    // With 9 stars the result follows directly; with 10 and a panel set, ResultStep waits as the
    // panel's continuation until it closes.
    if (StarAmount >= kConvertStars && bookConvertStarPanel)
        return bookConvertStarPanel->Show(engine::BindTo(this, [this] { ResultStep(); }));
    ResultStep();
}

void BookController::ResultStep() {
    if (IsRedirect) {
        if (activity) activity->Finish();
        return;
    }
    const std::shared_ptr<UserData> user = LocalDataPlayer::UserData();
    UserData empty;
    AnalyticsManager::Instance()->EndFreeplayBook(user ? *user : empty, GetCoverBook(currentBookID).first,
                                                  currentBook.name);
    if (resultDescriptionPanel) return resultDescriptionPanel->ShowResult();
    // ReadFinish hid this, so without a result panel it is shown again before the book is left.
    UniversalPause::Instance()->Show();
    OnExitBook();
}

void BookController::OnClickReplay() {
    if (openBookPanel) openBookPanel->Show();
    if (barrierBtn) barrierBtn->SetActive(true);
    SetOnBookUI(true);
    if (openBookPanel) openBookPanel->UpdateSprites();
    // LoadContent is not called again for a replay, so speech is started directly instead of
    // through OnFinishLoadContent.
    if (TTSController) TTSController->SpeakFunction(true);
}

CoverBook* BookController::GetNextBook() const {
    if (booksId.empty()) return nullptr;
    const auto at = std::find(booksId.begin(), booksId.end(), currentBookID);
    // After the last book the order wraps: of three books, index 2 gives (2 + 1) % 3 = 0. An id
    // that is not listed also leads to 0, which the empty check above makes a valid index. With a
    // single book the next one is that same book.
    const std::size_t next =
        at == booksId.end() ? 0 : (static_cast<std::size_t>(at - booksId.begin()) + 1) % booksId.size();
    return GetCoverBook(booksId[next]).second;
}

// Ignores case by lowering both the word and the name, and returns covers in creation order. An
// empty word is found at position 0 of every name, so it lists every cover still present.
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

void BookController::ReceiveSound(int index, std::shared_ptr<engine::AudioClip> clip) {
    // The index is held against the current size of clips, with negatives refused before the cast
    // to an unsigned type; a clip without a slot is dropped.
    if (!TTSController || index < 0 || index >= static_cast<int>(TTSController->clips.size())) return;
    TTSController->clips[static_cast<std::size_t>(index)] = std::move(clip);
}

void BookController::SetOnBookUI(bool isActive) {
    if (!onBookUIController) return;
    if (isActive) onBookUIController->TweenButton();
    else onBookUIController->Hide();
}

void BookController::NextBlink() {
    if (onBookUIController) onBookUIController->NextBlink();
}

} // namespace ESL
