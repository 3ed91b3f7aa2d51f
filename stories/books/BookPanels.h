#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace ESL {
class BookController;
} // namespace ESL

// The library's panels around the shelves and the reader, as the scene
// "ESLBook" sets them up and hands them to the controller: the category
// picker with its category page, the search panel, the description and
// result panel, the star display and the star conversion.
namespace BookPanels {

// The picker and the category page go on the shelf page, over its shelves.
void BuildCategories(engine::Transform* shelfPage, ESL::BookController& controller);
void BuildSearch(engine::Transform* root, ESL::BookController& controller);
// The star display goes on the reader.
void BuildStars(engine::Transform* reader, ESL::BookController& controller);
// The description and result panel, and the conversion over it.
void BuildResults(engine::Transform* root, ESL::BookController& controller);

} // namespace BookPanels
