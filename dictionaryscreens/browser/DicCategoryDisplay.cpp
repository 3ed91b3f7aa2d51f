/*
 * Turns category and tag records into buttons and passes their taps on to DicManager, the speaking
 * game or the scene loader. Setting up a category button stores its record first and then binds
 * the tap, which reads the stored record when it fires. The category taken into the speaking game
 * goes into static fields, from which DicManager::Init opens it again.
 */
#include "dictionaryscreens/browser/DicCategoryDisplay.h"
#include "dictionaryscreens/browser/DicManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/ColorExtensions.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"

namespace DicLibrary {

void DicCategoryDisplay::Bind(std::function<void()> click) {
    if (!button) return;
    // Old listeners go first, so a button set up twice still answers a tap once.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(this, std::move(click));
}

void DicCategoryDisplay::SetupDisplay(const Dic_Category& dic_Category, int slot, bool speechLabTag) {
    category_ = dic_Category;
    slot_ = slot;
    if (label) label->text(dic_Category.category_cn.empty() ? dic_Category.category : dic_Category.category_cn);
    if (!dic_Category.category_img.empty())
        DownloadFuntion::Instance()->LoadSprite(dic_Category.category_img,
                                                engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                    if (sprite && picture) picture->sprite(std::move(sprite));
                                                }));
    Bind([this, speechLabTag] {
        if (speechLabTag) GoToLabGameByTagCategory();
        else GoToCategoryById();
    });
}

void DicCategoryDisplay::GoToCategoryById() {
    QuorUI::PlayNamedSound("Click");
    if (dicManager) dicManager->ChoiceCategory(slot_, category_.category, category_.library_id);
}

void DicCategoryDisplay::GoToLabGameByTagCategory() {
    QuorUI::PlayNamedSound("Click");
    if (!category_.category.empty()) QuorSafetyAction::SafeInvoke(goToLabGameByTag, category_.category);
}

// The order of the bool and the int picks the overload: (category, true, 2) comes here, (category,
// 2, true) goes to the inherited version. With sCategory at -1 the slot recorded earlier stays.
void DicCategoryDictDisplay::SetupDisplay(const Dic_Category& dicCategory, bool recordCategory, int sCategory) {
    category_ = dicCategory;
    recordCategory_ = recordCategory;
    if (sCategory != -1) currentSlotCategory = sCategory;
    if (label) label->text(dicCategory.category_cn.empty() ? dicCategory.category : dicCategory.category_cn);
    Bind([this] { MoveToSpeaking(); });
}

void DicCategoryDictDisplay::MoveToSpeaking() {
    currentCategory = category_.category;
    // DicManager::Init reopens a category only when this id is not empty, so a button set up
    // without recordCategory leaves the id as it was.
    if (recordCategory_) currentLibraryID = category_.library_id;
    QuorUI::PlayNamedSound("Switch");
    if (auto* loading = LoadingSceneManager::Instance())
        loading->LoadScene(SceneName::SpeechLab, category_.category, category_.category_img);
}

void DicTagButton::Start() {
    if (!button) return;
    button->onClick().AddListener(this, [this] { OnClick(); });
}

void DicTagButton::SetTag(const std::string& name_en, const std::string& name_cn) {
    tagName_ = name_en;
    if (label) label->text(name_cn.empty() ? name_en : name_cn);
}

void DicTagButton::Select() {
    selected_ = true;
    if (background) background->color(ColorExtensions::HexToColor(kSelected));
    if (label) label->color(ColorExtensions::HexToColor(kSelectedText));
}

void DicTagButton::UnSelect() {
    selected_ = false;
    if (background) background->color(ColorExtensions::HexToColor(kUnselected));
    if (label) label->color(ColorExtensions::HexToColor(kUnselectedText));
}

void DicTagButton::OnClick() {
    QuorUI::PlayNamedSound("Click");
    if (!dicManager) return;
    // The tags are cleared before this one is selected below; the other way round its own
    // highlight would be lost.
    dicManager->UnSelectAllTag();
    // The object's name is compared here, not tagName_; DicManager::BuildWords gives both the same
    // text.
    if (gameObject()->name() == DicManager::firstTag) dicManager->EnableAllWords();
    else dicManager->ResultTag(tagName_);
    Select();
}

} // namespace DicLibrary
