/*
 * Pins how inbox markup is cut into elements, how their arguments set size, alignment and link,
 * how a template is reduced to one language and country, and how a server list is read from JSON.
 * The larger tests run a table of cases through one function, with a scoped trace that names the
 * failing case. Malformed markup is signalled by KMInbox::MarkupError, which Read turns into an
 * empty optional so that refusals and results fit one table. No fixture is needed, since the calls
 * work on plain strings and records.
 */
#include "stories/inbox/KMXML.h"
#include "stories/inbox/MsgInfo.h"
#include "tests/support/LogCapture.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using KMInbox::TextAlignment;
using Element = KMXML::Element;

// What a text reads as: its elements, or nothing when the markup is malformed.
std::optional<std::vector<Element>> Read(const std::string& text) {
    try {
        // The const parameter selects the overload that returns the whole list; a mutable string
        // would select the one that cuts a single element off its front.
        return KMXML::SplitElement(text);
    } catch (const KMInbox::MarkupError&) {
        // Only this exception counts as malformed. Any other one escapes and fails the test.
        return std::nullopt;
    }
}

// Closing marks decide between refusing and ignoring. Each refused case holds a "</" that does not
// close a proper head, whereas text with none left, such as "hello" or the trailing "<img>u", ends
// the list without an error.
TEST(KMXML, SplitsTheMarkupCasesAndRefusesMalformedOnes) {
    struct Case {
        const char* text;
        // nullopt means refused, which differs from an empty vector: plain text is valid and
        // simply has no elements.
        std::optional<std::vector<Element>> elements;
    };
    // Bodies lose the blanks at both ends, repeated blanks between arguments make no empty
    // arguments, and text around the elements is dropped. Nested markup stays raw: the English
    // case gives one element with the body "<text>E</text>", which takes another call to split.
    const Case cases[] = {
        {"hello", std::vector<Element>{}},
        {"", std::vector<Element>{}},
        {"<text>a</text> tail", std::vector<Element>{{"text", {}, "a"}}},
        {"<img w=100 h=50 align=Right>u</img>", std::vector<Element>{{"img", {"w=100", "h=50", "align=Right"}, "u"}}},
        {"<text>x</text><text>y</text>", std::vector<Element>{{"text", {}, "x"}, {"text", {}, "y"}}},
        {"before <text>  spaced  </text>", std::vector<Element>{{"text", {}, "spaced"}}},
        {"<English><text>E</text></English>", std::vector<Element>{{"English", {}, "<text>E</text>"}}},
        {"<btn  link=a   url=b >Go</btn>", std::vector<Element>{{"btn", {"link=a", "url=b"}, "Go"}}},
        // A parent typing "see </x": a closing mark without any head.
        {"see </x", std::nullopt},
        {"<text a</text>", std::nullopt},
        {"<text>never closed</tex>", std::nullopt},
        {"<>a</>", std::nullopt},
        {"<text>a</text><img>u</text>", std::nullopt},
        {"<text>a</text><img>u", std::vector<Element>{{"text", {}, "a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read(c.text), c.elements);
    }
}

TEST(KMXML, SplittingOneElementLeavesTheRestUntrimmed) {
    // Not const on purpose: the call removes the first element from this very string. The blank
    // before <img> survives, so a caller that loops must cope with leading blanks.
    std::string text = "<text>a</text> <img>u</img>";
    EXPECT_EQ(KMXML::SplitElement(text), (Element{"text", {}, "a"}));
    EXPECT_EQ(text, " <img>u</img>");
}

TEST(KMXML, ReadsArgumentsAndRefusesMalformedOnes) {
    struct Case {
        std::vector<std::string> args;
        // When true, a throw is expected and the fields below are not compared.
        bool malformed;
        float width;
        float height;
        TextAlignment alignment;
        const char* link;
        // Null means that no warning at all may be logged.
        const char* warning;
    };
    // There are three levels of trouble. A missing "=" or a number that does not read to its end,
    // such as 5px, is refused; an unknown name or alignment only warns; an empty argument is
    // skipped silently. Alignment ignores case but keeps quotes, so 'left' with quotes is not
    // recognised. link, url and uri all write the same link, and here the last one given remains.
    const Case cases[] = {
        {{"w=100", "h=50", "align=Right"}, false, 100, 50, TextAlignment::Right, "", nullptr},
        {{"x=12.5", "y=7"}, false, 12.5f, 7, TextAlignment::Left, "", nullptr},
        {{}, false, 300, 200, TextAlignment::Left, "", nullptr},
        {{"link=a", "url=b"}, false, 300, 200, TextAlignment::Left, "b", nullptr},
        {{"img=t", "action=d", "uri=c"}, false, 300, 200, TextAlignment::Left, "c", nullptr},
        {{"align=CENTER"}, false, 300, 200, TextAlignment::Center, "", nullptr},
        {{"align='left'"}, false, 300, 200, TextAlignment::Left, "", "Command Argument Alignment missing :'left'"},
        {{"size=3"}, false, 300, 200, TextAlignment::Left, "", "Command Argument missing :size=3"},
        {{"", "w=1"}, false, 1, 200, TextAlignment::Left, "", nullptr},
        {{"w100"}, true, 0, 0, TextAlignment::Left, "", nullptr},
        {{"w=wide"}, true, 0, 0, TextAlignment::Left, "", nullptr},
        {{"h=5px"}, true, 0, 0, TextAlignment::Left, "", nullptr},
        {{"h="}, true, 0, 0, TextAlignment::Left, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        testing_support::LogCapture log;
        // The starting values tell kept outputs from reset ones. Without arguments, width and
        // height must stay 300 and 200, while Right and "old" must become Left and an empty link.
        float width = 300;
        float height = 200;
        TextAlignment alignment = TextAlignment::Right;
        std::string link = "old";
        if (c.malformed) {
            EXPECT_THROW(KMXML::ParseArgument(c.args, width, height, alignment, link), KMInbox::MarkupError);
            // A refusal is logged once as an error in addition to being thrown.
            EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
            continue;
        }
        KMXML::ParseArgument(c.args, width, height, alignment, link);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(alignment, c.alignment);
        EXPECT_EQ(link, c.link);
        if (c.warning) EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning));
        else EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    }
}

TEST(KMXML, LocalizesTemplatesByLanguageWithEnglishAsFallbackAndDropsOtherCountries) {
    struct Case {
        const char* text;
        const char* language;
        const char* country;
        const char* localized;
    };
    // An empty country accepts every element, and falling back to English does not skip the
    // country check: for Japanese in US, the English element marked TH is chosen by neither rule
    // and the result is empty. Text without language elements comes back whole, but language
    // elements that do not fit give an empty string.
    const Case cases[] = {
        {"<English>E</English><Thai>T</Thai>", "Thai", "", "T"},
        {"<English>E</English><Thai>T</Thai>", "English", "", "E"},
        {"<English>E</English><Thai>T</Thai>", "Japanese", "", "E"},
        {"<Thai>T</Thai>", "Japanese", "", ""},
        {"<English country=TH>E</English>", "English", "US", ""},
        {"<English country=TH>E</English>", "English", "", "E"},
        {"<English country=TH>E</English>", "English", "TH", "E"},
        {"<Thai>T</Thai><English country=TH>E</English>", "Japanese", "US", ""},
        {"<text>plain</text>", "Thai", "", "<text>plain</text>"},
        {"no markup", "Thai", "", "no markup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.language + " " + c.country);
        EXPECT_EQ(KMXML::LocalizeText(c.text, c.language, c.country), c.localized);
    }
}

TEST(KMXML, TellsRichTextAndSplitsDeepLinks) {
    EXPECT_TRUE(KMXML::IsRichText("<b>hi</b>"));
    EXPECT_TRUE(KMXML::IsRichText("<color=red>hi</color>"));
    EXPECT_FALSE(KMXML::IsRichText("<text>hi</text>"));
    // A formatting tag counts only together with its closing tag.
    EXPECT_FALSE(KMXML::IsRichText("<b>hi"));

    using Link = std::pair<std::string, std::vector<std::string>>;
    EXPECT_EQ(KMXML::SplitDeepLink("shop?item=1&tab=2 "), (Link{"shop", {"item=1", "tab=2"}}));
    // Without a question mark the whole pair stays empty, page name included. With a bare "?" the
    // name is kept and the list is empty.
    EXPECT_EQ(KMXML::SplitDeepLink("shop"), Link{});
    EXPECT_EQ(KMXML::SplitDeepLink("shop?"), (Link{"shop", {}}));
}

TEST(InboxRecords, ReadTheServerListWithItsScheduleAsIntegers) {
    const auto list = engine::JsonUtility::FromJson<MessageEventData>(
        R"({"last_updated":"2026-01-03T10:00:00Z","message":[{"text":"t","sender_id":"system","_id":"m",
            "event_message_id":"e","is_active":true,"schedule_event_data":{"type":5,"level":2}},{"text":"u"}]})");
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->message.size(), 2u);
    ASSERT_TRUE(list->message[0].schedule_event_data);
    // The JSON carries the schedule type as a number, so 5 has to remain EndLevel; renumbering the
    // enum would change what server records mean.
    EXPECT_EQ(list->message[0].schedule_event_data->type, KMInbox::MsgScheduleType::EndLevel);
    EXPECT_EQ(list->message[0].schedule_event_data->level, 2);
    EXPECT_FALSE(list->message[1].schedule_event_data);
    // The enum does not put None at zero, so a zero must not be taken for "no schedule".
    EXPECT_EQ(static_cast<int>(KMInbox::MsgScheduleType::None), 1);
}

} // namespace
