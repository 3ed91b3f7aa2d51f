#pragma once
#include <memory>
#include <string>

namespace engine {
struct AnimatorController;
class Sprite;
class ToggleGroup;
class Transform;
} // namespace engine

namespace ESL {

class BookShelf;
class CategoryBookItem;
class CategoryShelf;
class CoverBook;
class SearchingBook;

// The library's object templates: a cover with its buttons, badge and title
// band, a category shelf with its label, row and side-scroll hint, a shelf of
// the category page, a category item of the picker and a search result.
namespace BookTemplates {

// A picture of the library's look, "Scenes/Books/<name>" of the built-in resources.
std::shared_ptr<engine::Sprite> Picture(const std::string& name);

// An animator of two states, `rest` first: a bool `parameter` enters `active` and leaves it when it clears; a
// trigger enters it, and `active` (also when played by name, without a parameter) goes back to `rest` once
// it has played its `seconds`.
std::shared_ptr<const engine::AnimatorController> TwoStates(const std::string& name, const std::string& parameter,
                                                            bool isBool, const std::string& rest,
                                                            const std::string& active, float seconds);

CoverBook* MakeCover(engine::Transform* parent);
BookShelf* MakeShelf(const std::string& name, engine::Transform* parent);
CategoryShelf* MakeCategoryShelf(engine::Transform* parent);
// A toggle of the group.
CategoryBookItem* MakeCategoryItem(engine::Transform* parent, engine::ToggleGroup* group);
SearchingBook* MakeSearchingBook(engine::Transform* parent);
// Places a shelf at its row of a shelf column, and a cover (or a search result) at its place in a row.
void PlaceShelf(engine::Transform& shelf, int row);
void PlaceCover(engine::Transform& cover, int place, float scale = 1.0f);

} // namespace BookTemplates

} // namespace ESL
