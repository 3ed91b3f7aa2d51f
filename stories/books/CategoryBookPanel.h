#pragma once
#include "stories/books/BookData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Animator;
class GameObject;
class Image;
class Toggle;
class ToggleGroup;
class Transform;
} // namespace engine

namespace ESL {

class CategoryShelfPanel;

// One category of the picker: a toggle with the category's picture.
class CategoryBookItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Toggle> toggle;

    // Downloads the category's picture into img.
    void SetUp(const BookCategory& categoryInfo);
    // `call` runs whenever the item's toggle turns on.
    void OnClick(std::function<void()> call);
};

// The sliding category picker: its handle slides it out and back, each
// category's item opens that category's page, and the first item ("show
// all") closes the page again.
class CategoryBookPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kIsShow = "IsShow";

    engine::Ref<engine::Toggle> showAll;
    engine::Ref<engine::Toggle> hintBtn;
    engine::Ref<engine::Animator> m_anim;
    // The row the picker's items stand in, shown while the picker is out.
    engine::Ref<engine::GameObject> itemList;
    engine::Ref<engine::ToggleGroup> itemGroup;
    engine::Ref<CategoryShelfPanel> shelfPanel;

    bool IsShow() const;
    void IsShow(bool shown);
    // Adds the category's item to the picker.
    void Create(const BookCategory& categoryInfo);
    // Shows the category's page and closes the picker.
    void CreateCategory(const BookCategory& categoryInfo);

protected:
    void Start() override;
};

} // namespace ESL
