/*
 * Checks how storage links are turned into their accelerated form, first through S3Helper with
 * fixed settings, then through the developer scene, which takes the same values from the build
 * settings. GetLinkType sorts a link by where its bucket stands, and that kind decides how
 * LinkToAccelerateLink rewrites it.
 */
#include "stories/list/S3Helper.h"
#include "stories/list/S3Test.h"
#include "tests/support/EngineFixture.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Object.h"
#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// For kind 1, targetString is replaced by replaceString. For kind 2, removeString is cut off,
// which leaves "clips/a/b.mp4"; the part before the first slash then becomes the host label in
// front of replaceString2. removeString needs its closing slash so that the remainder begins with
// the bucket.
const S3Helper::Settings kStorage{.targetString = "ap-southeast-1",
                                  .replaceString = "accelerate",
                                  .removeString = "https://s3-ap-southeast-1.store.example/",
                                  .replaceString2 = ".s3-accelerate.store.example",
                                  .hostPrefix = "s3-"};

TEST(S3Helper, LinksTakeTheirAcceleratedForm) {
    struct Case {
        std::string link;
        // 1 has the region replaced in place, or stays unchanged when the region is absent; 2
        // moves the bucket from the path into the host.
        std::int32_t kind;
        std::string accelerated;
    };
    const std::vector<Case> cases = {
        // The bucket in the host: the region is replaced wherever it stands.
        {"https://clips.s3-ap-southeast-1.store.example/a/b.mp4", 1,
         "https://clips.s3-accelerate.store.example/a/b.mp4"},
        // Without the region name the link stays as it is.
        {"https://clips.s3.store.example/a/b.mp4", 1, "https://clips.s3.store.example/a/b.mp4"},
        // The bucket in the path: it becomes the first label of the accelerated host.
        {"https://s3-ap-southeast-1.store.example/clips/a/b.mp4", 2,
         "https://clips.s3-accelerate.store.example/a/b.mp4"},
        {"https://s3-ap-southeast-1.store.example/clips", 2, "https://clips.s3-accelerate.store.example"},
        // The host prefix counts only right after the secure scheme.
        {"http://s3-ap-southeast-1.store.example/clips/a.mp4", 1, "http://s3-accelerate.store.example/clips/a.mp4"},
        {"https://clips.store.example/s3-x/a.mp4", 1, "https://clips.store.example/s3-x/a.mp4"},
    };
    std::vector<std::string> links;
    std::vector<std::string> accelerated;
    for (const Case& c : cases) {
        EXPECT_EQ(S3Helper::GetLinkType(c.link, kStorage), c.kind) << c.link;
        EXPECT_EQ(S3Helper::LinkToAccelerateLink(c.link, kStorage), c.accelerated) << c.link;
        links.push_back(c.link);
        accelerated.push_back(c.accelerated);
    }
    // The list form must give the same results as the single calls, in the same order.
    EXPECT_EQ(S3Helper::LinkToAccelerateLink(links, kStorage), accelerated);
}

// The developer scene converts with the build's storage settings.
class S3TestScene : public testing_support::EngineFixture {};

TEST_F(S3TestScene, ATypedLinkShowsItsKindAndAcceleratedForm) {
    // Starts from the current settings so that keys other than the storage ones keep their values.
    engine::JsonValue settings = engine::BuildSettings::All();
    settings["storage_region"] = kStorage.targetString;
    settings["storage_accelerate_name"] = kStorage.replaceString;
    settings["storage_regional_prefix"] = kStorage.removeString;
    settings["storage_accelerate_suffix"] = kStorage.replaceString2;
    settings["storage_host_prefix"] = kStorage.hostPrefix;
    engine::BuildSettings::Set(settings);
    S3Test::Build(engine::Scene{});
    Step();
    auto* test = engine::Object::FindObjectOfType<S3Test>();
    ASSERT_NE(test, nullptr);
    // Setting the text is enough to convert it: the output is read straight afterwards, with no
    // frame in between.
    test->input->text("https://s3-ap-southeast-1.store.example/clips/a.mp4");
    EXPECT_EQ(test->output->text(), "kind 2: https://clips.s3-accelerate.store.example/a.mp4");
}

} // namespace
