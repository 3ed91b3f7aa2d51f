#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace KMInbox {

// How a part lines up inside its bubble; the values the markup's `align` names.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// Markup that does not read: a head without `>`, an element without its
// closing tag, an argument without `=` or a size that is not a number.
class MarkupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace KMInbox

// The inbox's small markup: a text is a flat run of elements
// `<tag arg=value ...>content</tag>`; the content may again hold elements of
// other tags, which whoever reads it splits again. There is no quoting, so an
// argument is one run of characters without spaces.
struct KMXML {
    struct Element {
        std::string tag;
        std::vector<std::string> arguments;
        std::string content;
        bool operator==(const Element&) const = default;
    };

    // The elements of the whole text, in order. Splitting stops once no "</"
    // is left, so a text without any closing tag gives none and text after
    // the last element is ignored. Raises MarkupError for malformed markup.
    static std::vector<Element> SplitElement(const std::string& text);
    // Takes the first element off the text and leaves the rest in it; text
    // before its `<` is passed over. Raises MarkupError for malformed markup.
    static Element SplitElement(std::string& text);

    // Whether the text holds a closing tag of the text renderer's rich text
    // (bold, italic, colour, size, material, quad): such a text is sent
    // wrapped in a text element so that the splitter reads it as one part.
    static bool IsRichText(const std::string& temp);

    // Reads an element's arguments: `x`/`w` width, `y`/`h` height, `align`,
    // and `action`, `link`, `url`, `img`, `uri` the link (the last one wins).
    // Width and height keep the caller's defaults unless set; alignment
    // starts Left and link empty. Unknown names and alignments are logged and
    // passed over; an argument without `=` or a size that is not a number
    // raises MarkupError.
    static void ParseArgument(const std::vector<std::string>& args, float& width, float& height,
                              KMInbox::TextAlignment& alignment, std::string& link);

    // A template text in the app's language: the content of the element
    // tagged with the language, else of the `English` one, else nothing; a
    // text of bare parts (or no elements) is its own translation. An element
    // with a `country=` argument other than the user's (both not empty)
    // drops the whole text.
    static std::string LocalizeText(const std::string& text, const std::string& language, const std::string& country);

    // An in-app link split at its first "?": the type, and the trimmed rest
    // split at "&" into name=value arguments; both empty without a "?".
    static std::pair<std::string, std::vector<std::string>> SplitDeepLink(const std::string& link);
};
