/*
 * Exercises saving, loading and deleting records, bytes, pictures and sounds below the data
 * folder, then the helpers that derive names and audio kinds from addresses. File tests share a
 * fixture whose Read looks at the raw file, so a write is not judged only by the matching reader.
 * Failed file calls give an empty result, null or false, while an empty address throws. The
 * address and tolerance tests touch no files and use no fixture.
 */
#include "foundation/files/Services.h"
#include "foundation/files/WavFile.h"

#include "engine/files/Files.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AudioClip.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace ServicesProbe {
// The default age of 3 is what a record keeps when its JSON text has no age field.
struct Profile {
    std::string name;
    int32_t age = 3;
};
// Names the fields to store. The written text shows them in this same order.
ENGINE_JSON(Profile, name, age)
} // namespace ServicesProbe

namespace {

namespace Services = Quor::Services;
using ServicesProbe::Profile;
using engine::LogType;
using testing_support::LogCapture;

class ServicesTest : public testing_support::EngineFixture {
protected:
    // The marker keeps a missing file apart from one that exists but is empty.
    std::string Read(const std::string& relative) { return engine::Files::ReadText(dataPath() / relative).value_or("<none>"); }
};

TEST_F(ServicesTest, ReadJsonOfAMissingFileCreatesItEmptyAndYieldsNoRecord) {
    // The first read returns empty text and also creates the file and its folder. The typed read
    // then meets an empty file and must give no record, not a Profile filled with defaults.
    EXPECT_EQ(Services::ReadJson("X", "Sub/"), "");
    EXPECT_TRUE(engine::Files::FileExists(dataPath() / "Sub/X.json"));
    EXPECT_EQ(Services::ReadJson<Profile>("X", "Sub/"), std::nullopt);
}

TEST_F(ServicesTest, RecordsAreWrittenUnderTheirOrGivenNameAndReadBack) {
    LogCapture log;
    // With an empty name the file is called after the record's type, here Profile.json.
    ASSERT_TRUE(Services::WriteJson(Profile{"Mia", 5}, "", "Save/Script"));
    EXPECT_EQ(Read("Save/Script/Profile.json"), R"({"name":"Mia","age":5})");
    EXPECT_TRUE(log.Contains(LogType::Log, "Profile is touched, save :\n" + (dataPath() / "Save/Script/Profile.json").string()));

    // Text is stored as given under the chosen name. The missing age shows up on reading, where
    // the default 3 remains.
    ASSERT_TRUE(Services::WriteJson(std::string(R"({"name":"Leo"})"), "Kid", ""));
    auto kid = Services::ReadJson<Profile>("Kid", "");
    ASSERT_TRUE(kid);
    EXPECT_EQ(kid->name, "Leo");
    EXPECT_EQ(kid->age, 3);

    // Writing does not check the text, so bad JSON is stored without complaint and only the typed
    // read fails.
    ASSERT_TRUE(Services::WriteJson(std::string("not json"), "Broken", ""));
    EXPECT_EQ(Services::ReadJson<Profile>("Broken", ""), std::nullopt);
}

TEST_F(ServicesTest, NamesThatLeaveTheDataFolderAreRefused) {
    LogCapture log;
    EXPECT_FALSE(Services::WriteJson(std::string("{}"), "../../escape", ""));
    // A refused read is an empty optional, which differs from the empty string returned for a
    // newly created file.
    EXPECT_FALSE(Services::ReadJson("x", "../outside"));
    EXPECT_FALSE(Services::SaveByteToFile({1, 2}, "Cache", "../../../tmp/evil.bin"));
    // Joining paths with the / operator of std::filesystem drops the left side when the right one
    // is absolute, so absolute folders must be refused as well as dots.
    EXPECT_FALSE(Services::SaveByteToFile({1, 2}, "/etc", "evil.bin"));
    EXPECT_FALSE(Services::IsExistsFile("..", "etc"));
    // This would name the parent of the data folder. The next check shows that the folder
    // survived.
    Services::DeleteDirectoryExternalPath("..");
    EXPECT_TRUE(engine::Files::FolderExists(dataPath()));
    EXPECT_FALSE(engine::Files::FileExists(dataPath().parent_path() / "escape.json"));
    EXPECT_GE(log.Count(LogType::Error), 4u);
}

TEST_F(ServicesTest, DeletionsOfFilesAndFolders) {
    LogCapture log;
    Services::DeleteJson("Missing", "");
    EXPECT_TRUE(log.Contains(LogType::Warning, "File Path not Exists"));
    // The removal line is logged even though there was no file to remove, so it does not prove a
    // deletion.
    EXPECT_TRUE(log.Contains(LogType::Log, "Remove File : Missing.Json"));

    ASSERT_TRUE(Services::SaveByteToFile({1}, "Save/A/B", "f.bin"));
    ASSERT_TRUE(Services::SaveByteToFile({2}, "Save", "g.bin"));
    EXPECT_TRUE(Services::IsExistsFile("Save/A/B/f.bin"));
    // Clears files and nested folders but keeps the named folder itself, as the next two checks
    // show.
    Services::DeleteDirectoryExternalPath("Save");
    EXPECT_TRUE(engine::Files::FolderExists(dataPath() / "Save"));
    EXPECT_TRUE(engine::Files::List(dataPath() / "Save").empty());
    Services::DeleteDirectoryExternalPath("Nowhere");  // no error

    // An empty folder name means the data folder itself.
    ASSERT_TRUE(Services::SaveByteToFile({3}, "", "h.bin"));
    Services::DeleteFileExternalPath("h.bin");
    EXPECT_FALSE(Services::IsExistsFile("", "h.bin"));
}

TEST_F(ServicesTest, BytesAndPicturesRoundTripAndTheNameChoosesTheEncoding) {
    // Includes 0 and 255, so handling the data as text would show up as a difference.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    auto path = Services::SaveByteToFile(bytes, "Bin", "data.bin");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (dataPath() / "Bin/data.bin").string());
    EXPECT_EQ(Services::LoadByteFromFile("Bin", "data.bin"), bytes);
    EXPECT_EQ(Services::LoadByteFromFile("Bin", "none.bin"), std::nullopt);

    engine::Texture2D picture(3, 2);
    // The name holds .png in the middle and ends in .jpg, and PNG wins. The signatures below tell
    // the formats apart: PNG has the letters P and N at positions 1 and 2, JPEG begins with FF D8.
    ASSERT_TRUE(Services::SaveTextureToFile(picture, "Pics", "photo.png.jpg"));
    ASSERT_TRUE(Services::SaveTextureToFile(picture, "Pics", "photo.jpg"));
    const auto png = Services::LoadByteFromFile("Pics", "photo.png.jpg").value();
    const auto jpg = Services::LoadByteFromFile("Pics", "photo.jpg").value();
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);

    ASSERT_TRUE(Services::SaveTextureToFile(picture, "Pics", "plain.png"));
    auto loaded = Services::LoadTextureFromFile("Pics", "plain");  // ".png" appended
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(Services::LoadTextureFromFile("Bin", "data.bin"), nullptr);
}

TEST_F(ServicesTest, SoundsAreWrittenAsSixteenBitPcmAndReadBack) {
    // Three frames of two channels make six samples of two bytes each. That is the 12 bytes of
    // data behind the 44-byte header.
    auto clip = engine::AudioClip::Create("voice", 3, 2, 16000, false);
    const std::vector<float> samples{0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -2.0f};
    clip->SetData(samples, 0);

    auto path = Services::SaveAudioClipToFile(*clip, "Rec", "voice");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (dataPath() / "Rec/voice.wav").string());
    const auto bytes = Services::LoadByteFromFile("Rec", "voice.wav").value();
    ASSERT_EQ(bytes.size(), 44u + 12u);
    // WAV numbers are little-endian, so the lowest byte comes first.
    auto u32 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24; };
    auto i16 = [&](size_t at) { return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8); };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 56 - 8 = 48.
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(i16(20), 1);       // PCM
    EXPECT_EQ(i16(22), 2);       // channels
    EXPECT_EQ(u32(24), 16000u);  // frequency
    // 16000 frames per second times 4 bytes per frame.
    EXPECT_EQ(u32(28), 64000u);  // bytes per second
    EXPECT_EQ(i16(32), 4);       // bytes per frame
    EXPECT_EQ(i16(34), 16);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(u32(40), 12u);
    // Truncated toward zero; beyond full scale saturates instead of wrapping.
    const int16_t expected[] = {16383, -16383, 32767, -32767, 32767, -32767};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(i16(44 + 2 * i), expected[i]) << i;

    auto loaded = Services::LoadAudioClipFromFile("Rec", "voice");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->channels(), 2);
    EXPECT_EQ(loaded->frequency(), 16000);
    // Counts samples per channel: 3, although six values were stored.
    EXPECT_EQ(loaded->samples(), 3);
    Services::DeleteAudioClipFile("Rec", "voice");
    EXPECT_FALSE(Services::IsExistsFile("Rec", "voice.wav"));
    EXPECT_EQ(Services::LoadAudioClipFromFile("Rec", "voice"), nullptr);
}

TEST(AddressNamesTest, CacheFileNamesPadLoneDigitsAndReplaceUnsafeCharacters) {
    // In the first row the space becomes an underscore and the lone 1 becomes 01, while the 12 in
    // the second row stays as it is. The last row has eight unsafe characters between its digits,
    // giving eight underscores.
    const std::pair<const char*, const char*> names[] = {
        {"img 1_a.png", "img_01_a.png"},
        {"a12.png", "a12.png"},
        {"page3.jpg", "page03.jpg"},
        {"1*'\",&#^@2.mp3", "01________02.mp03"},  // a lone digit of the extension too
    };
    for (const auto& [segment, expected] : names) {
        const auto [folder, file] = Quor::Services::URLCompareFull(std::string("https://cdn.example.com/a/b/") + segment);
        EXPECT_EQ(folder, "https://cdn.example.com/a/b/");
        EXPECT_EQ(file, expected) << segment;
    }
    try {
        Quor::Services::URLCompareFull("");
        // Reached only if no exception was thrown.
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Name cannot be null or empty string"), std::string::npos);
    }
}

TEST(AddressNamesTest, NameAndExtensionOfTheLastSegmentAndAudioKinds) {
    using Pair = std::pair<std::string, std::string>;
    // The name ends at the first dot and the extension begins after the last, so the middle part
    // is lost. Without a dot, both are the whole segment.
    EXPECT_EQ(Quor::Services::GetFileNameAndTypeWithUrl("http://h/x/song.final.mp3"), (Pair{"song", "mp3"}));
    EXPECT_EQ(Quor::Services::GetFileNameAndTypeWithUrl("http://h/x/a.mp3?x=1"), (Pair{"a", "mp3?x=1"}));
    EXPECT_EQ(Quor::Services::GetFileNameAndTypeWithUrl("http://h/x/plain"), (Pair{"plain", "plain"}));
    EXPECT_THROW(Quor::Services::GetFileNameAndTypeWithUrl(""), std::invalid_argument);

    using engine::AudioType;
    // The match is exact and case-sensitive. A query left on the extension, as in the pair above,
    // therefore makes the kind unknown.
    const std::pair<const char*, AudioType> kinds[] = {
        {"wav", AudioType::WAV},         {"aiff", AudioType::AIFF},     {"mp2", AudioType::MPEG},
        {"mp3", AudioType::MPEG},        {"ogg", AudioType::OGGVORBIS}, {"mod", AudioType::MOD},
        {"it", AudioType::IT},           {"s3m", AudioType::S3M},       {"xm", AudioType::XM},
        {"xma", AudioType::XMA},         {"vag", AudioType::VAG},       {"MP3", AudioType::UNKNOWN},
        {"mp3?x=1", AudioType::UNKNOWN}, {"aif", AudioType::UNKNOWN},   {"flac", AudioType::UNKNOWN},
    };
    for (const auto& [extension, kind] : kinds) EXPECT_EQ(Quor::Services::GetAudioType(extension), kind) << extension;
}

TEST(EtcTest, BetterApproximateIsStrict) {
    // 1.0, 1.5 and 0.5 are exact in binary, so the difference equals the tolerance with no
    // rounding, and equality must not count as close.
    EXPECT_FALSE(Quor::Services::Etc::BetterApproximate(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(Quor::Services::Etc::BetterApproximate(1.0f, 1.5f, 0.51f));
}

} // namespace
