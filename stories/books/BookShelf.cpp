/*
 * Keeps one shelf's label and cover count; with four covers in view, the fifth AddCover turns the
 * hint on.
 */
#include "stories/books/BookShelf.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ESL {

void BookShelf::SetLabel(const std::string& text) {
    if (label) label->text(text);
}

void BookShelf::AddCover() {
    ++coverCount;
    if (scrollHint && coverCount > kCoversInView) scrollHint->SetActive(true);
}

} // namespace ESL
