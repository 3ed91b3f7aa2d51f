/*
 * Turns UTF-8 text into styled code points in two passes. The first finds well-formed tags and
 * pairs them; the second walks the text, skips paired tags and gives each remaining code point the
 * style of the tags open around it. Indices count UTF-16 units of the source, so skipped tags
 * still advance them.
 */
#include "engine/graphics/RichText.h"

#include "engine/graphics/Utf8.h"
#include "engine/math/ColorUtility.h"

#include <algorithm>

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Size, Color };

struct Tag {
    std::size_t begin = 0; // code point range of the tag, '<' to '>'
    std::size_t end = 0;
    TagKind kind = TagKind::Bold;
    bool closing = false;
    std::u32string value;
    std::size_t match = SIZE_MAX; // the paired tag, when closed in order
};

// Each code point gives one char, with '?' for anything outside ASCII.
std::string Narrow(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

bool ValidValue(TagKind kind, const std::u32string& value) {
    if (kind == TagKind::Size) {
        // The checks run in this order so that stoi sees only one to four digits and cannot throw.
        // "9999" is the largest size, and "0" is refused.
        return !value.empty() && value.size() <= 4 &&
               std::all_of(value.begin(), value.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; }) &&
               std::stoi(Narrow(value)) > 0;
    }
    Color color;
    return ColorUtility::TryParseHtmlString(Narrow(value), color);
}

// Reads a tag starting at `begin` ('<'), or nothing when it is not one.
std::optional<Tag> ReadTag(const std::u32string& text, std::size_t begin) {
    // The body runs to the first '>', so in "1 < 2 <b>" the first '<' yields the name " 2 <b",
    // which is no tag, and the search goes on to the real one.
    std::size_t close = text.find(U'>', begin);
    if (close == std::u32string::npos) return std::nullopt;
    std::u32string body = text.substr(begin + 1, close - begin - 1);
    Tag tag;
    tag.begin = begin;
    tag.end = close + 1;
    tag.closing = !body.empty() && body[0] == U'/';
    if (tag.closing) body.erase(0, 1);
    std::size_t equals = body.find(U'=');
    std::u32string name = body.substr(0, equals);
    if (equals != std::u32string::npos) tag.value = body.substr(equals + 1);
    bool hasValue = equals != std::u32string::npos;
    if (name == U"b" || name == U"i") {
        if (hasValue) return std::nullopt;
        tag.kind = name == U"b" ? TagKind::Bold : TagKind::Italic;
        return tag;
    }
    if (name != U"size" && name != U"color") return std::nullopt;
    tag.kind = name == U"size" ? TagKind::Size : TagKind::Color;
    // A closing tag must carry no value and an opening one needs a valid value: "</size=3>" and
    // "<size>" both stay text.
    if (tag.closing ? hasValue : !ValidValue(tag.kind, tag.value)) return std::nullopt;
    return tag;
}

// Finds the well-formed tags and pairs each closing tag with the innermost open one;
// tags left without a partner keep match == SIZE_MAX.
std::vector<Tag> PairedTags(const std::u32string& text) {
    // In "<b><i>x</b></i>" the innermost open tag is <i> when </b> arrives, so </b> is dropped;
    // </i> then pairs with <i>, and <b> is left without a partner.
    std::vector<Tag> tags;
    std::vector<std::size_t> open;
    for (std::size_t i = text.find(U'<'); i != std::u32string::npos; i = text.find(U'<', i + 1)) {
        auto tag = ReadTag(text, i);
        if (!tag) continue;
        // The index this tag will have once pushed; open and match refer to tags by it.
        std::size_t id = tags.size();
        if (!tag->closing) {
            open.push_back(id);
        } else if (!open.empty() && tags[open.back()].kind == tag->kind) {
            tag->match = open.back();
            tags[open.back()].match = id;
            open.pop_back();
        } else {
            continue;
        }
        tags.push_back(*tag);
        // Continues the search after this tag's '>'.
        i = tag->end - 1;
    }
    return tags;
}

} // namespace

StyledText ParseRichText(std::string_view source, bool richText) {
    std::u32string text = DecodeUtf8(source);
    std::vector<Tag> tags = richText ? PairedTags(text) : std::vector<Tag>{};
    StyledText out;
    // Points into tags, which must not grow or move from here on.
    std::vector<const Tag*> active;
    StyledChar style;
    auto restyle = [&] {
        // Rebuilt from nothing so that closing a tag restores the outer style: after
        // <size=20><size=30>, closing the inner one gives 20 again. Later entries override earlier
        // ones.
        style = {};
        for (const Tag* t : active) {
            switch (t->kind) {
            case TagKind::Bold: style.bold = true; break;
            case TagKind::Italic: style.italic = true; break;
            case TagKind::Size: style.size = std::stoi(Narrow(t->value)); break;
            case TagKind::Color: ColorUtility::TryParseHtmlString(Narrow(t->value), style.color.emplace()); break;
            }
        }
    };
    int32_t index = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size();) {
        while (next < tags.size() && (tags[next].match == SIZE_MAX || tags[next].begin < i)) ++next;
        if (next < tags.size() && tags[next].begin == i) {
            const Tag& tag = tags[next++];
            if (tag.closing) std::erase(active, &tags[tag.match]);
            else active.push_back(&tag);
            restyle();
            // In "<b>A</b>" the opening tag moves index to 3, which A receives, and the final
            // length is 8.
            for (; i < tag.end; ++i) index += Utf16Length(text[i]);
            continue;
        }
        StyledChar c = style;
        c.code = text[i];
        c.index = index;
        out.chars.push_back(std::move(c));
        index += Utf16Length(text[i]);
        ++i;
    }
    out.length = index;
    return out;
}

} // namespace engine
