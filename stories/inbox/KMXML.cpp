/*
 * Reads the inbox markup by plain string searches and keeps no state between calls. The splitter
 * that consumes its argument is the base: the other overload repeats it until no closing tag is
 * left, and LocalizeText chooses among the elements this yields. Malformed input surfaces as
 * MarkupError, leaving the choice of a fallback to the caller.
 */
#include "stories/inbox/KMXML.h"

#include "engine/core/Debug.h"
#include "engine/text/Strings.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

using KMInbox::MarkupError;
using KMInbox::TextAlignment;

// The closing tags of the text renderer's rich text.
constexpr std::array<std::string_view, 6> kRichTextClosings = {"</b",    "</i",        "</color",
                                                               "</size", "</material", "</quad"};

// The tags that are parts of a bubble rather than languages of a template.
constexpr std::array<std::string_view, 5> kPartTags = {"text", "img", "video", "btn", "btn_dp"};

// A size argument's value; anything but a whole decimal number is malformed.
float ReadSize(const std::string& argument, const std::string& value) {
    float number = 0;
    const char* end = value.data() + value.size();
    // The value must be used up to its last character: "120" passes, while "120px" stops at the
    // "p" and is refused. from_chars ignores the locale, so the decimal sign is a point
    // everywhere.
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || error != std::errc{} || stop != end) {
        const std::string message = "Command Argument is not a number : " + argument;
        engine::Debug::LogError(message);
        throw MarkupError(message);
    }
    return number;
}

// Case does not matter here, and an unknown word costs only a warning, unlike a bad size, which
// rejects the element.
TextAlignment ReadAlignment(const std::string& value) {
    const std::string lower = engine::ToLowerInvariant(value);
    if (lower == "center") return TextAlignment::Center;
    if (lower == "right") return TextAlignment::Right;
    if (lower != "left") engine::Debug::LogWarning("Command Argument Alignment missing :" + value);
    return TextAlignment::Left;
}

} // namespace

std::vector<KMXML::Element> KMXML::SplitElement(const std::string& text) {
    std::vector<Element> elements;
    // The copy is eaten up element by element. It must stay non-const: that selects the consuming
    // overload, which shortens it each round and so ends the loop. An error in a later element
    // discards the earlier ones too.
    std::string rest = text;
    while (!rest.empty() && rest.find("</") != std::string::npos) elements.push_back(SplitElement(rest));
    return elements;
}

// For "hi <img x=20>a.png</img>tail" the tag is "img", the argument "x=20" and the content
// "a.png"; "tail" stays in the text.
KMXML::Element KMXML::SplitElement(std::string& text) {
    const std::size_t open = text.find('<');
    const std::size_t close = text.find('>');
    if (open == std::string::npos || close == std::string::npos || close < open)
        throw MarkupError("an element without its head: " + text);
    Element element;
    std::vector<std::string> head =
        engine::Split(engine::Trim(std::string_view(text).substr(open + 1, close - open - 1)), ' ',
                      engine::StringSplitOptions::RemoveEmptyEntries);
    if (head.empty()) throw MarkupError("an element without a tag: " + text);
    element.tag = head.front();
    element.arguments.assign(head.begin() + 1, head.end());

    const std::string body = text.substr(close + 1);
    const std::size_t end = body.find("/" + element.tag);
    // A match at 0 leaves no room for the "<" before the slash, and end - 1 below would wrap
    // around.
    if (end == std::string::npos || end == 0) throw MarkupError("an element without its closing tag: " + text);
    element.content = engine::Trim(std::string_view(body).substr(0, end - 1));
    // The 2 covers the slash and the final ">". In "a.png</img>tail" the slash is at 6, so the
    // rest begins at 6 + 3 + 2 = 11.
    const std::size_t next = end + element.tag.size() + 2;
    text = next < body.size() ? body.substr(next) : std::string();
    return element;
}

// Only closing forms are looked for, so an opening tag alone or a typed "<" leaves the text plain.
bool KMXML::IsRichText(const std::string& temp) {
    for (std::string_view closing : kRichTextClosings)
        if (temp.find(closing) != std::string::npos) return true;
    return false;
}

void KMXML::ParseArgument(const std::vector<std::string>& args, float& width, float& height, TextAlignment& alignment,
                          std::string& link) {
    alignment = TextAlignment::Left;
    link.clear();
    for (const std::string& argument : args) {
        if (argument.empty()) continue;
        // Cutting at the first "=" keeps later ones in the value: "link=page?id=5" gives "link"
        // and "page?id=5".
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            const std::string message = "Command Argument without value : " + argument;
            engine::Debug::LogError(message);
            throw MarkupError(message);
        }
        const std::string name = argument.substr(0, equals);
        const std::string value = argument.substr(equals + 1);
        if (name == "x" || name == "w") width = ReadSize(argument, value);
        else if (name == "y" || name == "h") height = ReadSize(argument, value);
        else if (name == "action" || name == "link" || name == "url" || name == "img" || name == "uri") link = value;
        else if (name == "align") alignment = ReadAlignment(value);
        else engine::Debug::LogWarning("Command Argument missing :" + argument);
    }
}

// With an English element "Hi" and a German one "Hallo", the language German gives "Hallo" and
// French gives "Hi". Tags are compared exactly, including case. Malformed markup raises
// MarkupError from the splitter.
std::string KMXML::LocalizeText(const std::string& text, const std::string& language, const std::string& country) {
    const std::vector<Element> elements = SplitElement(text);
    if (elements.empty()) return text;
    std::string fallback;
    for (const Element& element : elements) {
        for (const std::string& argument : element.arguments) {
            if (argument.find("country") == std::string::npos) continue;
            const std::vector<std::string> pair = engine::Split(argument, '=');
            const std::string value = pair.size() > 1 ? pair[1] : std::string();
            // An empty country on either side means no restriction.
            if (!value.empty() && !country.empty() && value != country) return {};
        }
        if (element.tag == language) return element.content;
        for (std::string_view part : kPartTags)
            if (element.tag == part) return text;
        // Only remembered, since the wanted language may still follow.
        if (element.tag == "English") fallback = element.content;
    }
    return fallback;
}

// "shop?id=5&tab=2" gives "shop" with "id=5" and "tab=2"; the pairs are not cut at "=" here.
std::pair<std::string, std::vector<std::string>> KMXML::SplitDeepLink(const std::string& link) {
    const std::size_t question = link.find('?');
    if (question == std::string::npos) return {};
    return {link.substr(0, question), engine::Split(engine::Trim(std::string_view(link).substr(question + 1)), '&',
                                                    engine::StringSplitOptions::RemoveEmptyEntries)};
}
