/*
 * Fills one picker card from a tag, a curriculum category or a found word, and starts the matching
 * list when its button is pressed. The setup method that was called decides the rest: it stores
 * its source, and GoToLabGameByTagCategory later looks at which source is set. Pictures arrive
 * asynchronously through Fill and ShowPicture, so a card shows its text first.
 */
#include "dictionaryscreens/speechlab/DictTagDisplay.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "dictionaryscreens/speechlab/DictTagPopup.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "speechscreens/lab/SpeechLebHeaderBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Sprite.h"

namespace DicSpeaking {

void DictTagDisplay::Start() {
    if (selectBtn) selectBtn->onClick().AddListener([this] { GoToLabGameByTagCategory(); });
}

void DictTagDisplay::SetupDisplay(const SpeechLab_Tag& tag) {
    dictCategory = tag;
    Fill(tag.display_name, tag.cover_image);
}

void DictTagDisplay::SetupDisplayStandard(const std::string& standardId, const std::string& levelId,
                                          const SpeechLab_Standard_Catagory& catagory) {
    standard_id = standardId;
    level_id = levelId;
    catagory_id = catagory._id;
    Fill(catagory.name, catagory.image_uri);
}

void DictTagDisplay::SetupDisplay(const DicPhonicsData& word) {
    dictWord = word;
    Fill(word.word, word.img_uri);
}

void DictTagDisplay::Fill(const std::string& text, const std::string& picture) {
    if (name_txt) name_txt->text(text);
    // A card without a picture address keeps the image it was created with.
    if (picture.empty() || !spriteImg) return;
    DownloadFuntion::Instance()->LoadSprite(
        picture, engine::BindTo(this, [this, picture](std::shared_ptr<engine::Sprite> sprite) {
            ShowPicture(picture, std::move(sprite));
        }));
}

void DictTagDisplay::ShowPicture(const std::string& address, std::shared_ptr<engine::Sprite> sprite) {
    // No sprite came back, so the asset is removed under the same address it was requested with,
    // and the card's image stays untouched.
    if (!sprite) {
        DownloadFuntion::Instance()->RemoveAsset(address);
        return;
    }
    if (!spriteImg) return;
    // Only word cards can carry a sprite sheet. The sheet is cut by its columns and rows and the
    // first frame is shown; if the cut gives no frames, the whole picture is used.
    if (dictWord && dictWord->is_Sprite_Sheet) {
        const TapSpriteSheet& sheet = dictWord->sprite_sheet_data;
        auto frames = SpriteSlice::Slice(*sprite, sheet.column, sheet.row, 0, 0, 0);
        if (!frames.empty()) sprite = frames.front();
    }
    spriteImg->sprite(std::move(sprite));
    spriteImg->preserveAspect(true);
    spriteImg->gameObject()->name(address);
    spriteImg->gameObject()->SetActive(true);
}

void DictTagDisplay::GoToLabGameByTagCategory() {
    DicVovodeGame* game = DicVovodeGame::Live();
    if (!game) return;
    if (gamePanel) gamePanel->SetTag(name_txt ? name_txt->text() : std::string());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(playSfx);
    // The list's word record is filed under the card's own id.
    if (dictCategory) {
        game->recordKey = dictCategory->_id;
        game->InitVovodeByTag(dictCategory->tag_name, dictCategory->play_count);
    } else if (dictWord) {
        // A found word has no tag or category: it plays as a list of its own word.
        game->recordKey = dictWord->_id;
        game->InitVovodeByWord(dictWord->word);
    } else {
        game->recordKey = catagory_id;
        game->InitVovodeByStandard(kStandardAmount, standard_id, level_id, catagory_id);
    }
    // The picker is hidden last, after the game has been given its list; without a live game the
    // method has already returned and the picker stays open.
    if (game->dictTagPopup) game->dictTagPopup->HideTagPanel();
}

} // namespace DicSpeaking
