/*
 * Shows one book in two modes that share the same picture, frame and texts. ShowDescription and
 * ShowResult first choose the buttons, then pass a cover's sprite and data to Show, which also
 * stores the id that the play button opens later. ShowResult hides the pause and back buttons; the
 * menu listener brings back the second, the replay listener the first.
 */
#include "stories/books/ResultAndDescriptionPanel.h"
#include "stories/books/BookController.h"
#include "stories/books/CoverBook.h"

#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace ESL {

void ResultAndDescriptionPanel::Start() {
    if (playBtn)
        playBtn->onClick().AddListener(this, [this] {
            QuorUI::PlayNamedSound("Click");
            if (bc) {
                bc->PlayMainBGM();
                // Opens whichever book Show stored last: the described one before reading, the
                // next one after it.
                bc->OpenBookByBookID(bookId);
            }
            Hide();
        });
    if (closeBtn) closeBtn->onClick().AddListener(this, [this] { Hide(); });
    if (menuBtn)
        menuBtn->onClick().AddListener(this, [this] {
            // Unlike play and replay, this listener doesn't call Hide itself.
            UniversalBack::Instance()->Show();
            if (bc) {
                bc->PlayMainBGM();
                bc->BackToBookShelf();
            }
        });
    if (replayBtn)
        replayBtn->onClick().AddListener(this, [this] {
            UniversalPause::Instance()->Show();
            if (bc) bc->OnClickReplay();
            Hide();
        });
}

void ResultAndDescriptionPanel::Show(std::shared_ptr<engine::Sprite> sprite, const BookCoverData& info) {
    bookId = info._id;
    gameObject()->SetActive(true);
    if (image) {
        image->sprite(std::move(sprite));
        // White leaves the picture's own colours unchanged, whatever tint the image had before.
        image->color(engine::Color::white());
    }
    const engine::Color frame = CoverBook::FrameColor(info.color);
    if (coverColorImg) coverColorImg->color(frame);
    if (parentTextImg) parentTextImg->color(CoverBook::BandColor(frame));
    if (bookNameText) bookNameText->text(info.name);
    if (descriptionText) descriptionText->text(info.description);
}

// The close button is the opposite of the other two, so a result can be left only by play, menu or
// replay.
void ResultAndDescriptionPanel::ShowButtons(bool result) {
    if (menuBtn) menuBtn->gameObject()->SetActive(result);
    if (replayBtn) replayBtn->gameObject()->SetActive(result);
    if (closeBtn) closeBtn->gameObject()->SetActive(!result);
}

void ResultAndDescriptionPanel::ShowDescription(const CoverBook& coverBook) {
    ShowButtons(false);
    Show(coverBook.Sprite(), coverBook.Info);
}

void ResultAndDescriptionPanel::ShowResult() {
    UniversalPause::Instance()->Hide();
    UniversalBack::Instance()->Hide();
    ShowButtons(true);
    const CoverBook* next = bc ? bc->GetNextBook() : nullptr;
    // With no next book the panel still opens for its menu and replay buttons; the picture, the
    // texts and bookId stay as the last Show left them.
    if (!next) return gameObject()->SetActive(true);
    engine::Debug::Log("[ResultAndDescriptionPanel] next book " + next->Info._id);
    Show(next->Sprite(), next->Info);
}

void ResultAndDescriptionPanel::Hide() { gameObject()->SetActive(false); }

} // namespace ESL
