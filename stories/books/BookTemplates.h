#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace ESL {

class BookShelf;
class CoverBook;

// The library's object templates: a cover with its buttons, badge and title
// band, and a category shelf with its label, row and side-scroll hint.
namespace BookTemplates {

// A picture of the library's look, "Scenes/Books/<name>" of the built-in resources.
std::shared_ptr<engine::Sprite> Picture(const std::string& name);

CoverBook* MakeCover(engine::Transform* parent);
BookShelf* MakeShelf(const std::string& name, engine::Transform* parent);
// Places the shelf at its row of the shelf column, and a cover at its place in a row.
void PlaceShelf(BookShelf& shelf, int row);
void PlaceCover(CoverBook& cover, int place, float scale = 1.0f);

} // namespace BookTemplates

} // namespace ESL
