/*
 * Checks how background music is chosen and played from a table of clip sets written into a
 * temporary assets folder. A game type leads to a set, the set to one random clip, and the clip to
 * looping music in the sound manager. The failure cases differ on purpose: a missing table, an
 * unknown set or an empty one is logged and answered with no clip, while a missing clip file or
 * sound manager throws.
 */
#include "backend/startup/BundleBgmManager.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include "foundation/files/WavFile.h"
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using BgmType = BundleBgmManager::BgmType;
using Clip = std::shared_ptr<engine::AudioClip>;

// A built-in assets folder with the music table and the clips it names; "gone"
// is named by a set but has no clip.
class BundleBgmManagerTest : public backend_testing::BackendFixture {
protected:
    BundleBgmManagerTest() {
        const auto root = dataPath() / "assets";
        engine::Files::CreateFolder(root / "Config");
        engine::Files::CreateFolder(root / "Sounds/BGM");
        // Volumes are stored as text and have to be parsed. The three sets stand for a normal one,
        // an empty one and one whose clip does not exist.
        engine::Files::WriteText(root / "Config/SoundBundleConfig.json", R"({
            "FG": {"name": "forest", "bgm": ["leaves", "river", "hill"], "volume": "0.4"},
            "WAM": {"name": "mole", "bgm": [], "volume": "1"},
            "CN": {"name": "lost", "bgm": ["gone"], "volume": "1"}})");
        for (const char* name : {"leaves", "river", "hill"}) {
            // 800 samples at 8000 per second make a clip of 0.1 s, long enough to be loaded and
            // played yet quick to write.
            auto clip = engine::AudioClip::Create(name, 800, 1, 8000, false);
            engine::Files::WriteBytes(root / "Sounds/BGM" / (std::string(name) + ".wav"), Quor::Services::EncodeWav(*clip));
        }
        engine::Resources::SetRoot(root);
    }
    static SoundManager* Sound() {
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        return SoundManager::Instance();
    }

    // What CheckBGM answered: nullopt when the callback never ran.
    static std::optional<Clip> Check(BgmType type) {
        // Two levels of emptiness are kept apart: no value means that no answer came, while a null
        // clip is an answer. The callback writes to a local variable, so CheckBGM has to answer
        // before it returns.
        std::optional<Clip> got;
        BundleBgmManager::Instance()->CheckBGM(type, [&](Clip clip) { got = clip; });
        return got;
    }
};

TEST_F(BundleBgmManagerTest, ASetPlaysOneOfItsClipsAsLoopingMusicAtItsOwnOrTheGivenVolume) {
    SoundManager* sound = Sound();
    auto* bgm = BundleBgmManager::Instance();
    // Must list the names in the order of the table, because randomSlotBgm is used as an index
    // into it below.
    const std::vector<std::string> clips{"leaves", "river", "hill"};

    bgm->PlayBGMByGameType(BgmType::FG);
    ASSERT_EQ(sound->musicList.size(), 1u);
    Audio* music = sound->musicList.front().get();
    EXPECT_EQ(music->clip->name(), clips.at(static_cast<std::size_t>(bgm->randomSlotBgm)));
    EXPECT_FLOAT_EQ(music->volume, 0.4f);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->GetAudioSource()->isPlaying());

    bgm->PlayBGMByGameType(BgmType::FG, 0.75f);
    // The list still holds one entry, so a second call replaces the running music instead of
    // playing on top of it.
    ASSERT_EQ(sound->musicList.size(), 1u);
    EXPECT_FLOAT_EQ(sound->musicList.front()->volume, 0.75f);
}

TEST_F(BundleBgmManagerTest, EveryClipOfASetIsPickedAboutEquallyOften) {
    // A fixed seed gives the same draws on every run, so the tolerance below cannot fail by
    // chance.
    engine::Random::InitState(7);
    std::map<std::string, int> picks;
    const int draws = 600;
    for (int i = 0; i < draws; ++i) {
        auto clip = Check(BgmType::FG);
        ASSERT_TRUE(clip && *clip);
        ++picks[(*clip)->name()];
    }
    ASSERT_EQ(picks.size(), 3u);
    // The expected count is 600 / 3 = 200, and anything from 140 to 260 passes. The standard
    // deviation is about 11.5, so an even choice stays well inside while a clip that is clearly
    // favoured does not.
    for (const auto& [name, count] : picks) EXPECT_NEAR(count, draws / 3, 60) << name;
}

TEST_F(BundleBgmManagerTest, AMissingOrEmptySetAnswersWithNoClipAndPlaysNothing) {
    SoundManager* sound = Sound();
    // SNAP is absent from the table and WAM has an empty clip list; both must end the same way.
    for (BgmType type : {BgmType::SNAP, BgmType::WAM}) {
        // A new capture in each round keeps the first type's messages from satisfying the checks
        // of the second.
        testing_support::LogCapture log;
        auto answer = Check(type);
        ASSERT_TRUE(answer) << engine::EnumName(type);
        EXPECT_EQ(*answer, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "!!! sound_name: not ContainsKey callback"));

        BundleBgmManager::Instance()->PlayBGMByGameType(type);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Failed to GetBundle bundle_bgm_sound"));
        EXPECT_TRUE(sound->musicList.empty());
    }
}

TEST_F(BundleBgmManagerTest, AMissingTableIsLoggedAndAMissingClipFails) {
    EXPECT_THROW(Check(BgmType::CN), std::runtime_error);

    engine::Resources::SetRoot(dataPath() / "empty-assets");
    // The table is kept after its first read, so changing the root alone would still find the old
    // sets.
    BundleBgmManager::Instance()->soundDictConfig.reset(); // read the table anew
    testing_support::LogCapture log;
    auto answer = Check(BgmType::FG);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "!!! soundDictConfig: Emytry 0"));
}

TEST_F(BundleBgmManagerTest, PlayingWithoutASoundManagerRaisesInsteadOfCrashing) {
    // The FG set and its clips are all present, so the missing sound manager is the only thing
    // that can raise here.
    EXPECT_THROW(BundleBgmManager::Instance()->PlayBGMByGameType(BgmType::FG), std::logic_error);
}

} // namespace
