/*
 * Packs small folders and reads the archives back through ZipArchive, then updates a bundles.json
 * manifest repeatedly to check its order and its handling of broken content. Each test works in
 * its own temporary folder.
 */
#include "engine/bundles/BundlePacker.h"

#include "engine/bundles/BundleManifest.h"
#include "engine/bundles/ZipArchive.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "tests/engine/bundles/BundleTestFiles.h"
#include "tests/engine/media/MediaTestFiles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BundlePackerTest, PacksRelativePathsInOrderUnderTheBundleName) {
    media_test::TempFolder temp;
    // Written before a.txt, so the order expected below is not simply the order of creation.
    bundle_test::WriteFile(temp.path() / "in/b/Two.txt", std::string("2"));
    bundle_test::WriteFile(temp.path() / "in/a.txt", std::string("1"));
    // An empty folder leaves no entry in the archive.
    std::filesystem::create_directories(temp.path() / "in/empty");
    ASSERT_EQ(BundlePacker::PackFolder(temp.path() / "in", temp.path() / "out/Words.bundle"), "");

    std::string error;
    auto archive = ZipArchive::Open(*Files::ReadBytes(temp.path() / "out/Words.bundle"), error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->comment(), "Words");
    EXPECT_EQ(archive->entries(), (std::vector<std::string>{"a.txt", "b/Two.txt"}));
    EXPECT_EQ(archive->Read("b/Two.txt"), (std::vector<std::uint8_t>{'2'}));

    EXPECT_NE(BundlePacker::PackFolder(temp.path() / "missing", temp.path() / "x.bundle"), "");
}

TEST(BundlePackerTest, TheManifestGainsNewBundlesAndKeepsThePlaceOfRepackedOnes) {
    media_test::TempFolder temp;
    auto manifestPath = temp.path() / "bundles.json";
    // Only the paths matter, as none of these bundles exist. The second "font.bundle" updates the
    // first entry, leaving two with font in front.
    for (const char* file : {"font.bundle", "words.bundle", "font.bundle"})
        ASSERT_EQ(BundlePacker::UpdateManifest(temp.path() / file), "");
    auto manifest = JsonUtility::FromJson<BundleManifest>(*Files::ReadText(manifestPath));
    ASSERT_TRUE(manifest);
    ASSERT_EQ(manifest->bundles.size(), 2u);
    EXPECT_EQ(manifest->bundles[0].name, "font");
    EXPECT_EQ(manifest->bundles[0].file, "font.bundle");
    EXPECT_EQ(manifest->bundles[1].name, "words");
    // Find ignores case and returns a pointer into the manifest's own list.
    EXPECT_EQ(manifest->Find("WORDS"), &manifest->bundles[1]);

    Files::WriteText(manifestPath, "{broken");
    EXPECT_NE(BundlePacker::UpdateManifest(temp.path() / "font.bundle").find("bundles.json"), std::string::npos);
    // A manifest that cannot be parsed is reported and left as it was.
    EXPECT_EQ(*Files::ReadText(manifestPath), "{broken");
}

} // namespace
} // namespace engine
