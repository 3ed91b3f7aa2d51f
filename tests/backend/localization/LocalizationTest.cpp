/*
 * Checks the path of a text from a CSV line to the screen: splitting into cells, loading a
 * language table, looking up keys, and filling UI labels. Tests write table files or serve them
 * from a loopback server, choose the language in LocalDataPlayer, and then call
 * LocalizationService::Instance(), in that order, because the service loads the table of the
 * stored language. Downloads finish in later frames and are awaited.
 */
#include "foundation/ui/DialogTexts.h"
#include "backend/localization/CSVReader.h"
#include "backend/localization/LocalizationService.h"
#include "backend/localization/StringExtension.h"
#include "backend/localization/UILocalization.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Localization::LocalizationService;
using testing_support::Reply;

TEST(CSVReaderTest, LinesSplitIntoCellsByTheTableRules) {
    struct Case {
        std::string line;
        std::vector<std::string> cells;
    };
    // A trailing comma opens no further cell but a carriage return does: "a,b," gives two cells
    // and "a,b\r" three. A closed quoted cell loses its outer quotes and keeps doubled quotes
    // inside as they are, while an empty or unclosed one keeps its quote characters.
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {"a,b\r", {"a", "b", ""}},
        {R"(k,"x, ""y""")", {"k", R"(x, ""y"")"}},
        {"two words,b", {"two words", "b"}},
        {R"(k,"")", {"k", R"("")"}},
        {R"("ab"",x)", {"ab", "\"", "x"}},
        {R"("",a)", {R"("")", "a"}},
        {R"("a"b,c)", {"a", "b", "c"}},
        {"\r\r,", {"", "", ""}},
        {R"(k,"cut off)", {"k", R"("cut off)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Localization::CSVReader::SplitCsvLine(c.line), c.cells) << c.line;

    // A megabyte cell is a long cell, quoted, unquoted or cut off.
    const std::string megabyte(1 << 20, 'x');
    std::string quoted;
    // Alternates a separator and a doubled quote, so both run through the whole cell until it
    // reaches a megabyte.
    for (std::size_t i = 0; quoted.size() < (1 << 20); ++i) quoted += i % 2 ? "a\"\"" : "b,";
    const Case longCells[] = {
        {"k," + megabyte, {"k", megabyte}},
        {"k,\"" + quoted + "\",z", {"k", quoted, "z"}},
        {"k,\"" + megabyte, {"k", "\"" + megabyte}},
    };
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
    for (const Case& c : longCells) EXPECT_TRUE(Localization::CSVReader::SplitCsvLine(c.line) == c.cells);

    auto grid = Localization::CSVReader::SplitCsvGrid("h1,h2\nk,\"say \"\"hi\"\"\"\nshort");
    ASSERT_EQ(grid.size(), 2u);
    // The grid is indexed by column, then row. Unlike the line splitter it turns doubled quotes
    // into single ones, and a cell that a short line lacks is an empty optional, as are those of
    // the extra row.
    ASSERT_EQ(grid[0].size(), 4u); // three lines and the extra row
    EXPECT_EQ(grid[1][1], std::optional<std::string>("say \"hi\""));
    EXPECT_FALSE(grid[1][2]);
    EXPECT_FALSE(grid[0][3]);
}

class LocalizationTest : public backend_testing::BackendFixture {
protected:
    LocalizationTest() { Setting("content_base", server.BaseUrl() + "/content/"); }

    void Table(const std::string& language, const std::string& text) {
        engine::Files::CreateFolder(dataPath() / "Localization");
        engine::Files::WriteText(dataPath() / "Localization" / (language + ".csv"), text);
    }

    testing_support::LoopbackServer server;
};

TEST_F(LocalizationTest, TheTableKeepsTheFirstTextOfEachKeyAndTranslateFallsBackToTheKey) {
    // The third column is another text for the same key: two has both first and second, which logs
    // an error and keeps first. The later hello row ends the same way, the row with an empty key
    // is skipped, and lines holds a backslash and an n, not a line break.
    Table("English", "key,en,alt\r\nhello,Hello,\r\ncomma,\"a, \"\"b\"\"\",\r\n,orphan,\r\nempty,,\r\n"
                     "two,first,second\r\nhello,again,\r\nlines,one\\ntwo,\r\n");
    LocalDataPlayer::Localization("English");
    // Has to start before Instance(), since loading the table is what logs the duplicates.
    testing_support::LogCapture log;
    auto* service = LocalizationService::Instance();
    EXPECT_EQ(service->GetTextByKey("hello"), "Hello");
    EXPECT_EQ(service->GetTextByKey("comma"), "a, \"b\"");
    EXPECT_EQ(service->GetTextByKey("two"), "first");
    EXPECT_EQ(service->GetTextByKey("empty"), "empty");
    EXPECT_EQ(service->GetTextByKey(""), "[EMPTY]");
    EXPECT_FALSE(service->localizationLibrary.contains(""));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Localization Key 'two' already exist"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Localization Key 'hello' already exist"));
    EXPECT_EQ(StringExtension::Translate("lines"), "one\ntwo");
    EXPECT_EQ(StringExtension::Translate("missing.key"), "missing.key");
    EXPECT_EQ(StringExtension::ParceNewLine(std::nullopt), "");
}

TEST_F(LocalizationTest, TheDialogTranslatesThroughTheServiceOnceItIsAwake) {
    Table("English", "key,en\r\nmessage_Fail,Something went wrong\r\n");
    LocalDataPlayer::Localization("English");
    // The returned pointer is not needed; the call wakes the service, and the dialog's lookup
    // depends on that.
    LocalizationService::Instance();
    EXPECT_EQ(VorlexService::DialogTexts::Translate("message_Fail"), "Something went wrong");
    EXPECT_EQ(VorlexService::DialogTexts::Translate("no.such.key"), "no.such.key");
}

TEST_F(LocalizationTest, ALanguageWithoutATableShowsKeysUntilTheEnglishTableArrives) {
    server.On("GET", "/content/English.csv", Reply(200, "key,text\ntitle,Welcome\n"));
    Table("Japanese", "key,text\ntitle,Youkoso\n");
    LocalDataPlayer::Localization("Japanese");
    auto* service = LocalizationService::Instance();

    auto* label = engine::GameObject::Create("Label");
    label->AddComponent<engine::Text>();
    auto* element = label->AddComponent<Localization::UILocalization>();
    element->Key = "title";
    Step();
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "Youkoso");

    // There is no Klingon table, so the label falls back to its key at once. The English table is
    // then fetched from the server, English becomes the current language, and the choice is saved
    // in LocalDataPlayer.
    service->Localization("Klingon");
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "title");
    ASSERT_TRUE(Await([&] { return LocalizationService::Localization() == "English"; }));
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "Welcome");
    EXPECT_EQ(LocalDataPlayer::Localization(), "English");
}

TEST_F(LocalizationTest, ADownloadThatIsNoTableIsNotStoredWhileATableWithAMegabyteCellIs) {
    Table("Thai", "key,th\nhello,sawasdee\n");
    const std::string megabyte(1 << 20, 'x');
    // The status is 200, so the refusal has to come from the content, and the Thai table already
    // stored has to survive it.
    server.On("GET", "/content/Thai.csv", Reply(200, "<html>\n<body>gone</body>\n</html>\n"));
    server.On("GET", "/content/English.csv", Reply(200, "key,en\nlong,\"" + megabyte + "\"\n"));
    testing_support::LogCapture log;
    const std::string base = server.BaseUrl() + "/content/";
    LocalizationService::DownloadUpdate(std::vector<LocalizationService::FileInfo>{
        {"Thai", base + "Thai.csv", "Thai.csv", "", ""}, {"English", base + "English.csv", "English.csv", "", ""}});
    ASSERT_TRUE(Await([&] {
        return log.Contains(engine::LogType::Error, "Refused localization table [Thai.csv]") &&
               engine::Files::FileExists(dataPath() / "Localization" / "English.csv");
    }));
    EXPECT_EQ(engine::Files::ReadText(dataPath() / "Localization" / "Thai.csv"), "key,th\nhello,sawasdee\n");
    LocalDataPlayer::Localization("English");
    EXPECT_TRUE(LocalizationService::Instance()->GetTextByKey("long") == megabyte);
}

TEST_F(LocalizationTest, KeysElementsFormatTheirTranslatedEntries) {
    Table("English", "key,text\na,Apple\nb,Banana\n");
    LocalDataPlayer::Localization("English");
    LocalizationService::Instance();
    auto* label = engine::GameObject::Create("Label");
    label->AddComponent<engine::Text>();
    auto* element = label->AddComponent<Localization::UILocalizationKeys>();
    element->Key = "{0} - {1} ({0})";
    element->CreateLocalKeys();
    // The pattern has three placeholders but two distinct indexes, so there are two key slots.
    ASSERT_EQ(element->Keys.size(), 2u);
    element->Keys = {"a", "b"};
    Step();
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "Apple - Banana (Apple)");
}

TEST_F(LocalizationTest, ThaiTextIsAdjustedOnlyWhenAsked) {
    // KO KAI, MAI EK, SARA AM: the tone mark moves between NIKHAHIT and SARA AA.
    Table("Thai", "key,text\nthai,\u0E01\u0E48\u0E33\n");
    LocalDataPlayer::Localization("Thai");
    LocalizationService::Instance();
    // SARA AM splits in two, so three characters become four.
    EXPECT_EQ(StringExtension::Translate("thai", true), "\u0E01\u0E4D\u0E48\u0E32");
    EXPECT_EQ(StringExtension::Translate("thai", false), "\u0E01\u0E48\u0E33");
}

TEST(StringExtensionTest, ChineseAndPinyinChecks) {
    EXPECT_TRUE(StringExtension::HasChineseCharactersAndPinyin("ǎ"));
    EXPECT_TRUE(StringExtension::HasChineseCharactersAndPinyin("中"));
    EXPECT_FALSE(StringExtension::HasChineseCharacters("nǐ hǎo"));
    EXPECT_TRUE(StringExtension::HasPinyin("nǐ hǎo"));
    EXPECT_FALSE(StringExtension::HasChineseCharactersAndPinyin("hello"));
    // The index counts characters, not bytes: the removed one takes three bytes in UTF-8 and goes
    // as a whole.
    EXPECT_EQ(StringExtension::RemoveAt("a中b", 1), "ab");
}

} // namespace
