/*
 * Shows one book's cover and keeps its picture in the book's folder. SetUp checks the data, lets
 * CheckCache bring the folder to the book's version, then takes the picture from the folder or
 * downloads it. Both ways end in ShowPicture. Reload empties the folder and runs SetUp again,
 * while taps on the cover and its description button go to the BookController in bc.
 */
#include "stories/books/CoverBook.h"
#include "stories/books/BookCache.h"
#include "stories/books/BookController.h"
#include "stories/books/ResultAndDescriptionPanel.h"

#include "foundation/files/Services.h"
#include "foundation/utility/ConvertExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/app/Input.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace ESL {

namespace {

std::string CoverRecordName(const std::string& bookId) { return "CoverBook_" + bookId; }

} // namespace

// Returns false when the data or the folder cannot be used. True does not promise a lasting cover,
// because a download that fails later destroys the object. The parameters are taken by value,
// which lets Reload pass the cover's own Info and path.
bool CoverBook::SetUp(BookCoverData data, std::string coverBookPath) {
    path = std::move(coverBookPath);
    if (coverImage) coverImage->sprite(nullptr);
    if (animationLoad) animationLoad->SetActive(true);
    Info = std::move(data);
    engine::Debug::Log("[CoverBook] " + Info.name + " " + Info.cover_uri);
    if (Info.cover_uri.empty()) {
        engine::Debug::LogError("Name cannot be null or empty string [cover_uri]");
        return false;
    }
    const std::string pictureName = BookCache::PictureFileName(Info.cover_uri);
    // The order matters: the id becomes part of the record's file name, so it is checked before
    // CheckCache touches the folder. CheckCache in turn runs before the picture lookup, so a
    // picture from another version is not picked up.
    if (!BookCache::IsSafeName(Info._id) || pictureName.empty() || !CheckCache()) return false;

    auto cached = Quor::Services::IsExistsFile(path, pictureName)
                      ? Quor::Services::LoadTextureFromFile(path, pictureName)
                      : nullptr;
    if (cached) {
        ShowPicture(ConvertExtensions::ToSprite(std::move(cached)));
    } else {
        // A file that exists but does not load also leads here. pictureName is captured by value
        // because the callback can outlive this call.
        Quor::Services::LoadPhoto(gameObject(), Info.cover_uri, kCoverTries, kCoverTimeOut,
                                  engine::BindTo(this, [this, pictureName](std::shared_ptr<engine::Sprite> sprite) {
                                      // Failing to save counts as failing to load: the cover is
                                      // removed in both cases. The null check comes first because
                                      // saving reads the sprite's texture.
                                      if (!sprite ||
                                          !Quor::Services::SaveTextureToFile(*sprite->texture(), path, pictureName)) {
                                          engine::Debug::LogError("[CoverBook] no cover picture for " + Info._id);
                                          engine::Object::Destroy(gameObject());
                                          return;
                                      }
                                      ShowPicture(std::move(sprite));
                                  }));
    }

    const engine::Color frame = FrameColor(Info.color);
    if (coverColor) coverColor->color(frame);
    if (nameBand) nameBand->color(BandColor(frame));
    if (BookName) BookName->text(Info.name);

    if (descriptionButton) descriptionButton->gameObject()->SetActive(true);
    if (reloadImageButton) {
        reloadImageButton->gameObject()->SetActive(true);
        // SetUp runs again on every reload; without this, one tap after the first reload would
        // call Reload twice.
        reloadImageButton->onClick().RemoveAllListeners();
        reloadImageButton->onClick().AddListener(this, [this] { Reload(); });
    }
    return true;
}

// The cover record decides whether the folder still holds this version of the
// book: an unreadable, empty or older record clears it.
bool CoverBook::CheckCache() {
    // With no record yet, the folder is not cleared and a record is simply written.
    const std::string recordName = CoverRecordName(Info._id);
    if (Quor::Services::IsExistsFile(path, recordName + ".json")) {
        const auto kept = Quor::Services::ReadJson<BookCoverData>(recordName, path);
        // Compared for equality only, so any different updated_at clears the folder, whether older
        // or newer.
        if (kept && kept->updated_at == Info.updated_at) return true;
        if (!BookCache::ClearBookFolder(path)) return false;
    }
    return Quor::Services::WriteJson(Info, recordName, path);
}

void CoverBook::ShowPicture(std::shared_ptr<engine::Sprite> sprite) {
    if (coverImage) {
        coverImage->sprite(std::move(sprite));
        // White leaves the picture's own colours untinted.
        coverImage->color(engine::Color::white());
    }
    if (animationLoad) animationLoad->SetActive(false);
}

void CoverBook::Reload() {
    // Clearing removes the record and the picture, which makes SetUp download again. If clearing
    // fails, the cover stays as it is.
    if (!BookCache::ClearBookFolder(path)) return;
    SetUp(Info, path);
}

// The text is tried as given, then with a leading "#": "FF8800" succeeds on the second try as
// "#FF8800". Empty or unreadable text gives white, set again at the end in case a failed parse
// changed frame.
engine::Color CoverBook::FrameColor(const std::string& color) {
    engine::Color frame = engine::Color::white();
    if (!color.empty() && !engine::ColorUtility::TryParseHtmlString(color, frame) &&
        !engine::ColorUtility::TryParseHtmlString("#" + color, frame))
        frame = engine::Color::white();
    return frame;
}

// Keeps the frame's colour but replaces its alpha with one half, so the picture shows through
// behind the title.
engine::Color CoverBook::BandColor(engine::Color frame) { return {frame.r, frame.g, frame.b, 0.5f}; }

// Null while the picture is still loading, since SetUp clears the image first.
std::shared_ptr<engine::Sprite> CoverBook::Sprite() const { return coverImage ? coverImage->sprite() : nullptr; }

void CoverBook::Start() {
    if (coverButton)
        coverButton->onClick().AddListener(this, [this] {
            // A tap with several fingers down is ignored; a count of zero passes, which covers a
            // mouse click. Info is read at the time of the tap, so the listener follows a later
            // SetUp.
            if (engine::Input::touchCount() <= 1 && bc) bc->OpenBookByBookID(Info._id);
        });
    if (descriptionButton)
        descriptionButton->onClick().AddListener(this, [this] {
            if (bc && bc->resultDescriptionPanel) bc->resultDescriptionPanel->ShowDescription(*this);
        });
}

} // namespace ESL
