#pragma once
#include <string>

namespace engine {
class Transform;
} // namespace engine

namespace ESL {

class BookShelf;
class CoverBook;

// The library's object templates: a cover with its buttons, badge and title
// band, and a category shelf with its label, row and side-scroll hint.
namespace BookTemplates {

CoverBook* MakeCover(engine::Transform* parent);
BookShelf* MakeShelf(const std::string& name, engine::Transform* parent);

} // namespace BookTemplates

} // namespace ESL
