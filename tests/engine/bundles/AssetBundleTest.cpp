/*
 * Each test starts from a sample folder packed into animals.bundle by the fixture, then loads that
 * archive from file, memory or a local server and checks the assets, names and log lines it gives.
 * Some tests overwrite the archive first, with a repacked folder, damaged bytes or a zip built by
 * hand, to see how a load or a single asset fails. A bundle's name comes from the archive's
 * comment and stays taken until Unload, so the order of loading and unloading matters throughout.
 * Pointer comparisons between loaded assets check sharing, not equal content.
 */
#include "engine/bundles/AssetBundle.h"

#include "engine/bundles/BundlePacker.h"
#include "engine/bundles/DownloadHandlerAssetBundle.h"
#include "engine/bundles/TextAsset.h"
#include "engine/bundles/ZipArchive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Sprite.h"
#include "engine/json/JsonMapping.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "tests/engine/bundles/BundleTestFiles.h"
#include "tests/engine/media/MediaTestFiles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace bundle_test {

// The typed form of data/Coins.asset.json. LoadAsset<Coins> fills it through the ENGINE_JSON
// mapping below, while LoadAsset<JsonValue> gives the same entry as plain JSON.
struct Coins {
    int32_t gold = 0;
    std::string label;
};
ENGINE_JSON(Coins, gold, label)

// A data asset that names other assets of its bundle, as font sets do.
struct FontPair {
    // Either pointer may be null: a name the bundle does not hold leaves its font empty and the
    // pair is still made.
    std::shared_ptr<engine::Font> regular;
    std::shared_ptr<engine::Font> fallback;
};

} // namespace bundle_test

// Teaches LoadAsset how to make a FontPair: kinds limits it to data entries and Make builds the
// value from one of them. The specialization has to stand before the first LoadAsset<FontPair>, or
// the primary template would be used there.
template <>
struct engine::AssetType<bundle_test::FontPair> {
    static constexpr AssetKinds kinds = KindSet(AssetKind::Data);
    static std::shared_ptr<bundle_test::FontPair> Make(const AssetEntry& entry) {
        auto value = AssetData::Read(entry);
        // Unreadable data yields null, which the caller sees as an asset that failed to load.
        if (!value) return nullptr;
        // Both fonts are loaded through entry.source, so their names are looked up in the bundle
        // the data came from and the fonts are shared with direct loads of the same entries.
        return std::make_shared<bundle_test::FontPair>(
            bundle_test::FontPair{entry.source.Load<Font>(value->value("regular", "")),
                                  entry.source.Load<Font>(value->value("fallback", ""))});
    }
};

namespace engine {
namespace {

using bundle_test::WriteFile;
using testing_support::LogCapture;

class AssetBundleTest : public testing_support::EngineFixture {
protected:
    AssetBundleTest() {
        // The folder has to be filled before Pack reads it. temp_ is already built here, since
        // members are initialized before the constructor's body runs.
        bundle_test::WriteAssetFolder(folder());
        Pack(folder(), bundlePath());
    }

    std::filesystem::path folder() const { return temp_.path() / "animals"; }
    std::filesystem::path bundlePath() const { return temp_.path() / "animals.bundle"; }

    // ASSERT_EQ returns from the function it stands in, which must therefore return void; a
    // constructor could not hold it. A failure during construction makes gtest skip the test body,
    // but a failure in a later call ends only Pack and the test goes on.
    static void Pack(const std::filesystem::path& from, const std::filesystem::path& to) {
        ASSERT_EQ(BundlePacker::PackFolder(from, to), "");
    }

    // Reads the archive anew on each call, so a test can cut or alter its copy without touching
    // the file. The file must exist, because the result is dereferenced unchecked.
    std::vector<std::uint8_t> Bytes() const { return *Files::ReadBytes(bundlePath()); }

    media_test::TempFolder temp_;
};

TEST_F(AssetBundleTest, APackedFolderYieldsEveryKindOfAsset) {
    // The bundle carries only the template's name, from templates.json; the function that builds
    // the object is registered here under that same name.
    ObjectTemplate badge = ObjectTemplate::Register("Prefabs/Badge", [] { return GameObject::Create("Badge"); });
    auto bundle = AssetBundle::LoadFromFile(bundlePath());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "animals");

    auto texture = bundle->LoadAsset<Texture2D>("Cat");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name(), "Cat");
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    // The last column and row of the 4 × 2 picture, so the whole extent was decoded.
    EXPECT_EQ(texture->GetPixel(3, 1), Color(1, 0, 0, 1));

    auto sprite = bundle->LoadAsset<Sprite>("Cat");
    ASSERT_TRUE(sprite);
    // The picture serves as both texture and sprite, and the sprite refers to the very texture
    // object loaded above.
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 2));
    // The pivot is in pixels: half of 4 × 2 is (2, 1).
    EXPECT_EQ(sprite->pivot(), Vector2(2, 1));

    auto clip = bundle->LoadAsset<AudioClip>("Meow");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Meow");
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_EQ(clip->channels(), 1);
    // 4000 samples at 8000 per second last 0.5 s.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);

    auto text = bundle->LoadAsset<TextAsset>("Hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name(), "Hello");
    EXPECT_EQ(text->text(), "hello bundle");
    // "hello bundle" is 5 + 1 + 6 = 12 bytes, so no terminator is counted.
    EXPECT_EQ(text->bytes().size(), 12u);

    auto controller = bundle->LoadAsset<AnimatorController>("Door");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->name, "Door");
    ASSERT_EQ(controller->layers.size(), 1u);
    EXPECT_EQ(controller->layers[0].states.size(), 2u);

    // One entry can be loaded as several types: first as raw JSON, then mapped onto Coins.
    auto data = bundle->LoadAsset<JsonValue>("Coins");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->at("gold"), 7);
    auto coins = bundle->LoadAsset<bundle_test::Coins>("Coins");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->gold, 7);
    EXPECT_EQ(coins->label, "pile");

    // Fonts draw from a file: the entry is extracted below the data folder.
    auto font = bundle->LoadAsset<Font>("Mono");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name(), "Mono");
    EXPECT_EQ(font->familyName(), "DejaVu Sans Mono");
    // The path is built from the bundle's name and the entry's path, with the entry's own letter
    // case kept.
    EXPECT_EQ(std::filesystem::path(font->path()), dataPath() / "AssetBundles/animals/fonts/Mono.ttf");

    ObjectTemplate loaded = bundle->LoadAsset<ObjectTemplate>("badge");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.name(), badge.name());
    GameObject* copy = Object::Instantiate(loaded);
    ASSERT_NE(copy, nullptr);
    // Instantiate adds "(Clone)" to the name of the object it copies.
    EXPECT_EQ(copy->name(), "Badge(Clone)");
}

TEST_F(AssetBundleTest, DataAssetsCanLoadTheAssetsTheyNameFromTheirBundle) {
    WriteFile(folder() / "data/Pair.asset.json", std::string(R"({"regular": "Mono", "fallback": "missing"})"));
    // Replaces the archive the constructor packed, which knows nothing of Pair. It must happen
    // before the load.
    Pack(folder(), bundlePath());
    auto bundle = AssetBundle::LoadFromFile(bundlePath());
    ASSERT_TRUE(bundle);
    auto pair = bundle->LoadAsset<bundle_test::FontPair>("Pair");
    ASSERT_TRUE(pair);
    // The same object, although the names differ in case: the load made for the pair and this one
    // share one font.
    EXPECT_EQ(pair->regular, bundle->LoadAsset<Font>("mono"));
    EXPECT_FALSE(pair->fallback);
}

TEST_F(AssetBundleTest, NamesIgnoreCaseExtensionAndLeadingFoldersAndTypesPickTheirFiles) {
    ObjectTemplate::Register("Prefabs/Badge", [] { return GameObject::Create("Badge"); });
    auto bundle = AssetBundle::LoadFromFile(bundlePath());
    ASSERT_TRUE(bundle);
    // Leading folders can be left out only as a whole, so "exts/hello" fails although it ends the
    // path "texts/hello". A folder alone is no asset, and a wrong extension such as ".csv" is not
    // ignored.
    struct Case {
        const char* name;
        bool found;
    } textCases[] = {
        {"texts/Hello.txt", true}, {"TEXTS/HELLO", true}, {"hello", true},     {"Hello.TXT", true},
        {"/texts/hello", true},    {"texts\\hello", true}, {"exts/hello", false}, {"texts", false},
        {"hello.csv", false},      {"", false},
    };
    for (const auto& c : textCases) EXPECT_EQ(bundle->LoadAsset<TextAsset>(c.name) != nullptr, c.found) << c.name;

    // A type is made only from its own kinds of file; every JSON file is also text.
    EXPECT_FALSE(bundle->LoadAsset<AudioClip>("Cat"));
    // The name exists in each of these four loads, but its file is of a kind the type does not
    // accept, so the result is null.
    EXPECT_FALSE(bundle->LoadAsset<Texture2D>("Hello"));
    EXPECT_FALSE(bundle->LoadAsset<AnimatorController>("Coins"));
    EXPECT_FALSE(bundle->LoadAsset<ObjectTemplate>("Cat"));
    auto controllerText = bundle->LoadAsset<TextAsset>("anim/door");
    ASSERT_TRUE(controllerText);
    EXPECT_TRUE(controllerText->text().starts_with(R"({"layers":)"));

    EXPECT_TRUE(bundle->Contains("SOUNDS/meow.wav"));
    EXPECT_TRUE(bundle->Contains("Badge"));
    // templates.json supplies template names to the bundle and is not an asset itself.
    EXPECT_FALSE(bundle->Contains("templates"));
    EXPECT_FALSE(bundle->Contains("dog"));
    // Names come in lower case, the files in archive order and the templates after them:
    // "prefabs/badge" stands last although it would sort before "sounds/meow.wav".
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"anim/door.controller.json", "data/coins.asset.json", "fonts/mono.ttf",
                                        "pictures/cat.png", "sounds/meow.wav", "texts/hello.txt", "prefabs/badge"}));
}

TEST_F(AssetBundleTest, AssetsAreMadeOnceAndOutliveTheUnloadedBundle) {
    LogCapture log;
    auto bundle = AssetBundle::LoadFromFile(bundlePath());
    ASSERT_TRUE(bundle);
    auto clip = bundle->LoadAsset<AudioClip>("meow");
    // Short and full names lead to the same entry, and the clip made first is handed out again.
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("sounds/Meow.wav"), clip);
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), std::vector<std::shared_ptr<AssetBundle>>{bundle});

    // A second bundle of the same name is refused while the first is loaded.
    EXPECT_FALSE(AssetBundle::LoadFromMemory(Bytes()));
    EXPECT_TRUE(log.Contains(LogType::Error, "The AssetBundle 'animals' can't be loaded because another "
                                             "AssetBundle with the same files is already loaded."));

    // Unloading gives up the bundle's name and its assets, but clip is a shared pointer and keeps
    // the sound alive.
    bundle->Unload(false);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_EQ(clip->samples(), 4000);
    // The bundle object still exists through its own shared pointer. From now on it finds nothing,
    // lists nothing and logs an error when asked to load.
    EXPECT_FALSE(bundle->LoadAsset<AudioClip>("meow"));
    EXPECT_TRUE(log.Contains(LogType::Error, "The AssetBundle 'animals' has been unloaded."));
    EXPECT_FALSE(bundle->Contains("meow"));
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());

    // The name is free again, so the bytes refused above now load.
    auto again = AssetBundle::LoadFromMemory(Bytes());
    ASSERT_TRUE(again);
    // A new bundle makes its own assets. The old clip is still held, so its address cannot have
    // been reused and the pointers must differ.
    EXPECT_NE(again->LoadAsset<AudioClip>("meow"), clip);
}

TEST_F(AssetBundleTest, ADamagedArchiveIsAFailedLoadWithAClearLogLine) {
    std::vector<std::uint8_t> whole = Bytes();
    // A zip archive is found through the directory record at its end, which the first half lacks.
    std::vector<std::uint8_t> truncated(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"no archive", {'n', 'o', 't', ' ', 'z', 'i', 'p'}},
        {"half an archive", truncated},
    };
    for (const auto& c : cases) {
        // A capture for each case, so that a line logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes)) << c.what;
        // The name in the message is empty: bytes in memory have no file name, and the archive's
        // comment could not be read.
        EXPECT_TRUE(log.Contains(LogType::Error, "Failed to read data for the AssetBundle ''")) << c.what;
    }

    LogCapture log;
    media_test::WriteBytes(bundlePath(), truncated);
    EXPECT_FALSE(AssetBundle::LoadFromFile(bundlePath()));
    // With a file, the message can fall back on the file's name, "animals", though the comment was
    // cut off with the archive's end.
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to read data for the AssetBundle 'animals': it is not a readable archive"));
    EXPECT_FALSE(AssetBundle::LoadFromFile(temp_.path() / "missing.bundle"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Unable to open archive file: "));

    // PackFolder takes the list as it is, so the broken JSON shows up only at load, after the
    // archive itself was opened. This packing also replaces the truncated file.
    WriteFile(folder() / "templates.json", std::string("{oops"));
    Pack(folder(), bundlePath());
    EXPECT_FALSE(AssetBundle::LoadFromFile(bundlePath()));
    EXPECT_TRUE(log.Contains(LogType::Error, "its templates.json is not a list of names"));
    // None of the failed loads left a bundle registered.
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, DamagedAssetDataFailsThatAssetOnly) {
    std::vector<std::uint8_t> bytes = Bytes();
    // The first copy of the name is the entry's local header; its data follows the
    // name and the header's extra field.
    std::string name = "texts/Hello.txt";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    std::size_t nameStart = static_cast<std::size_t>(at - bytes.begin());
    // In a local header the two bytes just before the name hold the length of the extra field, low
    // byte first. The entry's data starts after the name and that many bytes more.
    std::size_t extra = bytes[nameStart - 2] | (bytes[nameStart - 1] << 8);
    // XOR with a value other than zero changes each of the four bytes. The directory at the
    // archive's end stays intact, so the bundle still opens.
    for (std::size_t i = 0; i < 4; ++i) bytes[nameStart + name.size() + extra + i] ^= 0x5a;

    LogCapture log;
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    // The damage comes to light only when the entry is read, and other entries such as Cat are not
    // affected.
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Hello"));
    EXPECT_TRUE(log.Contains(LogType::Error, "AssetBundle 'animals': cannot load 'texts/Hello.txt' as an asset"));
    EXPECT_TRUE(bundle->LoadAsset<Texture2D>("Cat"));
}

// A zip archive of one stored entry of that name holding "hello", whose zip64 sizes say
// it unpacks to 2^62 bytes; the archive's comment names the bundle "huge".
std::vector<std::uint8_t> ArchiveClaimingAHugeEntry(std::string_view name = "big.txt") {
    // Writes the parts in file order: local header, name, zip64 field, data, central header with
    // its own name and zip64 field, then the end record with the comment. Lengths and offsets must
    // match what was really written; only the claimed size is false, so the archive opens and the
    // entry alone is at fault.
    std::vector<std::uint8_t> out;
    // Appends the lowest bytes of the value, low byte first, as zip requires: put(0x04034b50, 4)
    // writes 50 4b 03 04.
    auto put = [&out](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto text = [&out](std::string_view value) { out.insert(out.end(), value.begin(), value.end()); };
    const std::string_view data = "hello", comment = "huge";
    const std::uint32_t crc = 0x3610a686; // of "hello"
    const std::uint64_t claimed = std::uint64_t{1} << 62;
    // The sizes in the headers point to the zip64 field: unpacked, then stored size.
    auto sizes = [&] {
        // All ones in a 32-bit size tells the reader to take the real value from the zip64 field.
        put(0xffffffff, 4);
        put(0xffffffff, 4);
        put(name.size(), 2);
        // Length of the extra field that zip64 writes: 2 bytes of id, 2 of length and twice 8 of
        // sizes make 20.
        put(20, 2);
    };
    auto zip64 = [&] {
        put(0x0001, 2);
        // Counts only what follows the id and length, the two 8-byte sizes.
        put(16, 2);
        put(claimed, 8);
        put(data.size(), 8);
    };
    put(0x04034b50, 4); // local header: version, flags, stored, time, date, CRC
    // 45 is the format version that zip64 calls for. The order and widths of these fields are
    // fixed by the format.
    put(45, 2), put(0, 2), put(0, 2), put(0, 2), put(0x21, 2), put(crc, 4);
    sizes();
    text(name);
    zip64();
    text(data);
    // Where the central directory starts. It has to be taken before the next put, as the end
    // record points here.
    const std::size_t directory = out.size();
    put(0x02014b50, 4); // central header: made by, version, flags, stored, time, date, CRC
    put(45, 2), put(45, 2), put(0, 2), put(0, 2), put(0, 2), put(0x21, 2), put(crc, 4);
    sizes();
    put(0, 2), put(0, 2), put(0, 2), put(0, 4), put(0, 4); // comment, disk, attributes, local header at 0
    text(name);
    zip64();
    // Measured before the end record is written, which is not part of the directory.
    const std::size_t directorySize = out.size() - directory;
    put(0x06054b50, 4); // end of the central directory
    // Disk numbers, entries on this disk and in total, directory size and offset, and the
    // comment's length. The comment must follow at once and be exactly that long.
    put(0, 2), put(0, 2), put(1, 2), put(1, 2), put(directorySize, 4), put(directory, 4), put(comment.size(), 2);
    text(comment);
    return out;
}

TEST_F(AssetBundleTest, AnEntryClaimingMoreThanTheArchiveCanHoldIsRefusedBeforeAnyAllocation) {
    LogCapture log;
    // Opening reads the directory without unpacking big.txt, so the claimed size does not stop the
    // load.
    auto bundle = AssetBundle::LoadFromMemory(ArchiveClaimingAHugeEntry());
    ASSERT_TRUE(bundle) << "the archive itself is readable";
    EXPECT_EQ(bundle->GetAllAssetNames(), std::vector<std::string>{"big.txt"});
    // ReadEntry and LoadAsset both meet the size limit and come back empty.
    EXPECT_FALSE(bundle->ReadEntry("big.txt"));
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("big"));
    EXPECT_TRUE(log.Contains(LogType::Error, "AssetBundle 'huge': cannot load 'big.txt' as"));
    // The claim is 2^62 bytes against a limit of 2^28. The log holds both the failed asset and the
    // reason for it.
    EXPECT_TRUE(log.Contains(LogType::Error, "bundle refused: the entry 'big.txt' announces 4611686018427387904 "
                                             "bytes, more than the 268435456 an entry may unpack to in the "
                                             "AssetBundle 'huge'"));
    // Real entries read as before.
    auto animals = AssetBundle::LoadFromFile(bundlePath());
    ASSERT_TRUE(animals);
    EXPECT_TRUE(animals->ReadEntry("texts/Hello.txt"));
}

// The list of templates is read at load: one the size check refuses fails the load with its reason.
TEST_F(AssetBundleTest, ATemplateListClaimingMoreThanTheArchiveCanHoldFailsTheLoadWithTheRefusal) {
    LogCapture log;
    // The same archive as above, but under this name the entry is needed during the load itself,
    // so the whole bundle fails.
    EXPECT_FALSE(AssetBundle::LoadFromMemory(ArchiveClaimingAHugeEntry("templates.json")));
    EXPECT_TRUE(log.Contains(LogType::Error, "bundle refused: the entry 'templates.json' announces "
                                             "4611686018427387904 bytes, more than the 268435456 an entry may "
                                             "unpack to in the AssetBundle 'huge'"));
    // The refusal is reported as such and not mistaken for a list that was read but could not be
    // parsed.
    EXPECT_FALSE(log.Contains(LogType::Error, "is not a list of names"));
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, ANameThatIsNotOnePlainFolderNameFailsTheLoadAndNothingIsWrittenOutside) {
    const auto outside = temp_.path() / "outside";
    // Each source file is a path inside the archive and the file on disk to read it from.
    const std::vector<ZipArchive::SourceFile> files = {{"fonts/Mono.ttf", folder() / "fonts/Mono.ttf"}};
    // The name becomes a folder below dataPath() / "AssetBundles". Joined unchecked, "../x" would
    // lead to dataPath() / "x", and the absolute path would replace the left side and lead to
    // outside / "x"; the checks after the loop look at both places.
    const std::vector<std::string> names = {"../x", (outside / "x").string(), "a/b", "..", "a\\b"};
    for (const auto& name : names) {
        // ZipArchive::Write sets the comment freely, whereas PackFolder derives it from the output
        // file's name.
        ASSERT_EQ(ZipArchive::Write(bundlePath(), files, name), "");
        LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromFile(bundlePath())) << name;
        // The message shows the name from the archive's comment, which takes precedence over the
        // file name "animals".
        EXPECT_TRUE(log.Contains(LogType::Error, "Failed to read data for the AssetBundle '" + name +
                                                     "': its name is not a plain folder name"))
            << name;
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(std::filesystem::exists(dataPath() / "x"));
    EXPECT_FALSE(std::filesystem::exists(outside));

    // The same files under a plain name load and unpack, so the name alone caused the failures.
    ASSERT_EQ(ZipArchive::Write(bundlePath(), files, "plain"), "");
    auto bundle = AssetBundle::LoadFromFile(bundlePath());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->EntryFile("fonts/Mono.ttf"), dataPath() / "AssetBundles" / "plain" / "fonts" / "Mono.ttf");
}

// An unpacked file is kept while the bundle's entry is what it holds: the next load takes
// it as it is, and unpacks it anew once the entry or the file differ.
TEST_F(AssetBundleTest, AnUnpackedFileIsKeptWhileItIsStillTheEntrysAndWrittenAnewOtherwise) {
    const auto source = temp_.path() / "Mono.ttf";
    const auto cached = dataPath() / "AssetBundles" / "plain" / "fonts" / "Mono.ttf";
    // Writes an archive with this content, loads it, asks for the unpacked file and unloads.
    // Without the Unload the next call would be refused, as each archive is named "plain".
    const auto unpack = [&](const std::string& content) {
        bundle_test::WriteFile(source, content);
        EXPECT_EQ(ZipArchive::Write(bundlePath(), {{"fonts/Mono.ttf", source}}, "plain"), "");
        auto bundle = AssetBundle::LoadFromFile(bundlePath());
        EXPECT_TRUE(bundle);
        // EXPECT_TRUE does not stop the lambda, so a failed load has to be caught before the
        // pointer is used.
        if (!bundle) return;
        EXPECT_EQ(bundle->EntryFile("fonts/Mono.ttf"), cached);
        bundle->Unload(true);
    };
    // A stamp a day old cannot be confused with a fresh write: mark sets it on the unpacked file,
    // and kept tells whether it is still there.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    const auto mark = [&] { std::filesystem::last_write_time(cached, old); };
    const auto kept = [&] { return std::filesystem::last_write_time(cached) == old; };

    unpack("glyphs one");
    // Only possible after the first unpack, which creates the file.
    mark();
    unpack("glyphs one");
    EXPECT_TRUE(kept()) << "a valid file is not written again";

    // The stamp from before is still on the file, since the last unpack kept it, so no new mark is
    // needed.
    unpack("glyphs two"); // the same size, another checksum
    EXPECT_FALSE(kept());
    EXPECT_EQ(Files::ReadText(cached), "glyphs two");

    std::filesystem::resize_file(cached, 3);
    // Must follow resize_file, which changes the write time itself. The entry is the same as
    // before; only the file is now 3 bytes instead of 10.
    mark();
    unpack("glyphs two");
    EXPECT_FALSE(kept()) << "a file of another size is written anew";
    EXPECT_EQ(Files::ReadText(cached), "glyphs two");
}

TEST_F(AssetBundleTest, AsynchronousLoadsCompleteOnTheMainThreadInALaterFrame) {
    auto request = AssetBundle::LoadFromFileAsync(bundlePath());
    auto broken = AssetBundle::LoadFromMemoryAsync({'x'});
    // A request is not done in the frame that made it, even if its outcome is quickly known.
    EXPECT_FALSE(request->isDone());
    Step();
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->assetBundle());
    // isDone says only that the request has finished; a null bundle is how failure shows.
    EXPECT_TRUE(broken->isDone());
    EXPECT_FALSE(broken->assetBundle());

    auto asset = request->assetBundle()->LoadAssetAsync<AudioClip>("meow");
    // An unknown name also completes in the next step, with a null asset.
    auto missing = request->assetBundle()->LoadAssetAsync<AudioClip>("bark");
    EXPECT_FALSE(asset->isDone());
    Step();
    ASSERT_TRUE(asset->isDone());
    ASSERT_TRUE(asset->asset());
    EXPECT_EQ(asset->asset()->samples(), 4000);
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
}

TEST_F(AssetBundleTest, ABundleDownloadedFromALoopbackAddressYieldsItsAssetsAndUnloads) {
    testing_support::LoopbackServer server;
    std::vector<std::uint8_t> bytes = Bytes();
    // Built from a pair of iterators, the string keeps the zero bytes that a C string would end
    // at.
    server.On("GET", "/content/animals.bundle", testing_support::Reply(200, std::string(bytes.begin(), bytes.end())));
    server.On("GET", "/content/page.bundle", testing_support::Reply(200, "<html>not a bundle</html>"));

    auto request = WebRequestAssetBundle::GetAssetBundle(server.BaseUrl() + "/content/animals.bundle");
    auto operation = request->SendWebRequest();
    // The result and the bundle are read only after the operation is done, so a timeout has to end
    // the test here.
    ASSERT_TRUE(RunUntil([&] { return operation->isDone(); }, 1000000));
    ASSERT_EQ(request->result(), WebRequest::Result::Success) << request->error();
    auto bundle = DownloadHandlerAssetBundle::GetContent(*request);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("cat")->width(), 4);
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("meow")->channels(), 1);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("hello")->text(), "hello bundle");
    // Gives the bundle up, so that the check below finds nothing loaded and the second download
    // starts clear.
    bundle->Unload(true);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

    LogCapture log;
    // The query is no part of the name: "page.bundle?v=2" is reported as 'page'.
    auto page = WebRequestAssetBundle::GetAssetBundle(server.BaseUrl() + "/content/page.bundle?v=2");
    auto pageOperation = page->SendWebRequest();
    ASSERT_TRUE(RunUntil([&] { return pageOperation->isDone(); }, 1000000));
    // The server answers 200, so the transfer succeeds. The failure comes from turning the body
    // into a bundle and has a result of its own.
    EXPECT_EQ(page->result(), WebRequest::Result::DataProcessingError);
    EXPECT_NE(page->error().find("is not a loadable AssetBundle"), std::string::npos) << page->error();
    EXPECT_TRUE(log.Contains(LogType::Error, "Failed to read data for the AssetBundle 'page'"));
    EXPECT_FALSE(DownloadHandlerAssetBundle::GetContent(*page));
}

} // namespace
} // namespace engine
