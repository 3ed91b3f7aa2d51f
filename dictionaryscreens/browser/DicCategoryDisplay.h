#pragma once
#include "seams/dictionary/DicLibraryData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace DicLibrary {

class DicManager;

// A category button of the dictionary's first page.
class DicCategoryDisplay : public engine::MonoBehaviour {
public:
    // Set in the template.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> picture;
    engine::Ref<DicManager> dicManager;

    // Inside the speaking game a category button starts that game on the category.
    static inline std::function<void(const std::string& category)> goToLabGameByTag;

    virtual void SetupDisplay(const Dic_Category& dic_Category, int slot, bool speechLabTag);
    void GoToCategoryById();
    void GoToLabGameByTagCategory();

    const Dic_Category& Category() const { return category_; }

protected:
    void Bind(std::function<void()> click);

    Dic_Category category_;
    int slot_ = 0;
};

inline const engine::PerEngineStatics dicCategoryDisplayStatics(DicCategoryDisplay::goToLabGameByTag);

// The speaking-game button of a category: carries the category into the
// speech lab and, when asked to, back again.
class DicCategoryDictDisplay : public DicCategoryDisplay {
public:
    virtual void SetupDisplay(const Dic_Category& dicCategory, bool recordCategory, int sCategory);
    using DicCategoryDisplay::SetupDisplay;
    void MoveToSpeaking();

    static const std::string& GetCategory() { return currentCategory; }
    static const std::string& GetLibID() { return currentLibraryID; }
    static int GetSlotCategory() { return currentSlotCategory; }
    static void Reset() {
        currentSlotCategory = 0;
        currentCategory.clear();
        currentLibraryID.clear();
    }

    // The open category, kept across scenes.
    static inline std::string currentCategory;
    static inline std::string currentLibraryID;
    static inline int currentSlotCategory = 0;

private:
    bool recordCategory_ = false;
};

inline const engine::PerEngineStatics dicCategoryDictDisplayStatics(DicCategoryDictDisplay::currentCategory,
                                                                    DicCategoryDictDisplay::currentLibraryID,
                                                                    DicCategoryDictDisplay::currentSlotCategory);

// A group's tag button over the word list.
class DicTagButton : public engine::MonoBehaviour {
public:
    static inline const std::string kSelected = "6161F7", kSelectedText = "FFFFFF";
    static inline const std::string kUnselected = "E6E7E8", kUnselectedText = "808080";

    // Set in the template.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> label;
    engine::Ref<DicManager> dicManager;

    void SetTag(const std::string& name_en, const std::string& name_cn);
    void Select();
    void UnSelect();
    void OnClick();

    const std::string& TagName() const { return tagName_; }
    bool IsSelected() const { return selected_; }

protected:
    void Start() override;

private:
    std::string tagName_;
    bool selected_ = false;
};

} // namespace DicLibrary
