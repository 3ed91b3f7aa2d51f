/*
 * Checks the sound manager through loaded scenes, its player lists and the stored preferences.
 * Boot loads a scene that carries a manager, lets a frame pass and returns the shared instance;
 * the tests then call it and inspect the AudioSource behind each Audio player. Sounds come from a
 * ring: the front player is taken and moves to the back, while persistent players leave the ring
 * and music has one player of its own. The last tests cover two helper components that start music
 * through the manager.
 */
#include "foundation/sound/Audio.h"
#include "foundation/sound/SFXData.h"
#include "foundation/sound/SetSoundMusic.h"
#include "foundation/sound/SetSoundMusicLooplist.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/media/components/AudioListener.h"
#include "engine/media/components/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::GameObject;
using engine::LogType;
using engine::PlayerPrefs;
using testing_support::LogCapture;
using testing_support::MakeObject;
using Clip = std::shared_ptr<AudioClip>;

// At 1000 samples per second on one channel, 10 seconds make 10000 samples and 0.1 seconds make
// 100.
Clip MakeClip(const std::string& name, float seconds = 10.0f) {
    return AudioClip::Create(name, static_cast<int32_t>(seconds * 1000), 1, 1000, false);
}

class SoundManagerTest : public testing_support::EngineFixture {
protected:
    // Loads a scene whose object "SoundManager" carries a manager with the table.
    SoundManager* Boot(std::shared_ptr<SFXData> table = nullptr) {
        // Capturing the shared pointer by value keeps the table alive until the scene is loaded.
        // The table is assigned after AddComponent returns, so the manager has to read it later
        // than that.
        engine::SceneManager::RegisterScene("Boot", [table](engine::Scene) {
            MakeObject("SoundManager")->AddComponent<SoundManager>()->sFXData = table;
        });
        engine::SceneManager::LoadScene("Boot");
        Step();
        return SoundManager::Instance();
    }

    static std::vector<std::string> ChildNames(const SoundManager* m) {
        std::vector<std::string> names;
        for (engine::Transform* child : m->transform()->children()) names.push_back(child->gameObject()->name());
        return names;
    }
    // The list must not be empty. For the sound ring, the front is the player that the next sound
    // will take.
    static Audio* Front(const std::vector<engine::Ref<Audio>>& list) { return list.front().get(); }
};

TEST_F(SoundManagerTest, WakingReadsTheStoredVolumesMakesTenPlayersAndKeepsTheOnlyListener) {
    // Written before Boot because the manager reads the stored volumes when it wakes. The music
    // volume has no stored value here and comes out as 1.
    PlayerPrefs::SetFloat("GLOBAL", 0.5f);
    PlayerPrefs::SetFloat("SFX", 0.25f);
    SoundManager* m = Boot();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->initialized);
    EXPECT_EQ(m->GlobalVolum(), 0.5f);
    EXPECT_EQ(m->musicVolum(), 1.0f);
    EXPECT_EQ(m->soundVolum(), 0.25f);
    EXPECT_EQ(m->soundList.size(), 10u);
    EXPECT_EQ(ChildNames(m), std::vector<std::string>(10, "sound"));
    EXPECT_TRUE(m->musicList.empty());
    ASSERT_EQ(engine::AudioListener::activeListeners().size(), 1u);
    EXPECT_EQ(engine::AudioListener::activeListeners()[0], m->myAudioListener.get());
    EXPECT_EQ(m->myAudioListener->gameObject(), m->gameObject());
    EXPECT_EQ(m->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(SoundManagerTest, ASceneBringingAListenerAndASecondManagerLosesBoth) {
    SoundManager* first = Boot();
    // Started before the scene change so that the last check can show the music playing on through
    // it.
    Audio* music = first->PlayMusic(MakeClip("theme"));
    engine::SceneManager::RegisterScene("Game", [](engine::Scene) {
        MakeObject("Camera")->AddComponent<engine::AudioListener>();
        MakeObject("Another")->AddComponent<SoundManager>();
    });
    engine::SceneManager::LoadScene("Game");
    // Gives the second manager and the extra listener time to be removed, as destroyed objects go
    // at the end of a frame.
    Step(2);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(GameObject::Find("Another"), nullptr);
    ASSERT_EQ(engine::AudioListener::activeListeners().size(), 1u);
    EXPECT_EQ(engine::AudioListener::activeListeners()[0], first->myAudioListener.get());
    EXPECT_TRUE(music->GetAudioSource()->isPlaying());
}

TEST_F(SoundManagerTest, TheEleventhSoundTakesThePlayerOfTheFirstAndCutsItOff) {
    SoundManager* m = Boot();
    std::vector<Audio*> players;
    for (int i = 0; i < 11; ++i) players.push_back(m->PlaySound(MakeClip("s" + std::to_string(i))));
    // A set drops repeats, so a size of 10 proves that the first ten sounds got ten different
    // players.
    EXPECT_EQ(std::set<Audio*>(players.begin(), players.begin() + 10).size(), 10u);
    // After ten sounds the ring is back at its first player. The eleventh reuses it and moves it
    // to the back, which leaves the second player at the front.
    EXPECT_EQ(players[10], players[0]);
    EXPECT_EQ(players[0]->GetAudioSource()->clip()->name(), "s10");
    EXPECT_EQ(m->soundList.size(), 10u);
    EXPECT_EQ(m->soundList.back().get(), players[10]);
    EXPECT_EQ(Front(m->soundList), players[1]);
    EXPECT_EQ(m->transform()->childCount(), 10);
}

TEST_F(SoundManagerTest, NewMusicReplacesTheOldOnTheOneMusicPlayer) {
    SoundManager* m = Boot();
    Audio* a = m->PlayMusic(MakeClip("a"));
    Audio* b = m->PlayMusic(MakeClip("b"), false);
    // The same player serves both clips, so a pointer kept from the first call now controls the
    // second piece.
    EXPECT_EQ(a, b);
    ASSERT_EQ(m->musicList.size(), 1u);
    EXPECT_EQ(b->GetAudioSource()->clip()->name(), "b");
    EXPECT_FALSE(b->GetAudioSource()->loop());
    EXPECT_TRUE(b->GetAudioSource()->isPlaying());
    const auto names = ChildNames(m);
    EXPECT_EQ(std::count(names.begin(), names.end(), "music"), 1);
}

TEST_F(SoundManagerTest, SourceVolumesMultiplyTheClipFactorWithTheManagersVolumes) {
    struct Case {
        const char* what;
        float global, music, sound;
        bool ducked;
        float clipVolume;
        float musicSource, soundSource;
    };
    // First row: 0.5 global x 1.0 music x 0.35 ducking x 0.8 clip = 0.14, while the sound has no
    // ducking and gets 0.5 x 1.0 x 0.8 = 0.4. In the last row the setters turn 2, -3 and 1.5 into
    // 1, 0 and 1, so a clip factor of 0.5 gives 0 and 0.5.
    const Case cases[] = {
        {"ducked music", 0.5f, 1.0f, 1.0f, true, 0.8f, 0.14f, 0.4f},
        {"plain", 1.0f, 0.5f, 0.25f, false, 0.8f, 0.4f, 0.2f},
        {"clip factor above 1", 1.0f, 1.0f, 1.0f, false, 1.7f, 1.0f, 1.0f},
        {"clip factor below 0", 1.0f, 1.0f, 1.0f, false, -1.0f, 0.0f, 0.0f},
        {"setters clamp", 2.0f, -3.0f, 1.5f, false, 0.5f, 0.0f, 0.5f},
    };
    SoundManager* m = Boot();
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.what);
        m->GlobalVolum(c.global);
        m->musicVolum(c.music);
        m->soundVolum(c.sound);
        // One manager serves all rows, so the ducking left by an earlier row has to be undone
        // first.
        m->NormalMusicVolume();
        if (c.ducked) m->LowMusicVolume();
        Audio* music = m->PlayMusic(MakeClip("m"), c.clipVolume);
        Audio* sound = m->PlaySound(MakeClip("s"), c.clipVolume);
        EXPECT_NEAR(music->GetAudioSource()->volume(), c.musicSource, 1e-6f);
        EXPECT_NEAR(sound->GetAudioSource()->volume(), c.soundSource, 1e-6f);
    }
}

TEST_F(SoundManagerTest, VolumeChangesReachPlayingPlayersAndMusicIsAppliedAgainNextFrame) {
    SoundManager* m = Boot();
    Audio* music = m->PlayMusic(MakeClip("m"));
    Audio* sound = m->PlaySound(MakeClip("s"), 1.0f, true, true);
    m->GlobalVolum(0.5f);
    EXPECT_EQ(music->GetAudioSource()->volume(), 0.5f);
    EXPECT_EQ(sound->GetAudioSource()->volume(), 0.5f) << "persistent players follow too";
    m->GameMusicVolum(0.2f);
    // 0.5 x 0.2 = 0.1. Halving a float is exact, so comparing for equality is fine here.
    EXPECT_EQ(music->GetAudioSource()->volume(), 0.1f);
    EXPECT_TRUE(music->isCheangVolum);
    // Overwrites the source from outside. The flag set by the volume change makes the next frame
    // apply 0.1 again, and is then cleared, so this happens once per change.
    music->GetAudioSource()->volume(0.9f);
    Step();
    EXPECT_EQ(music->GetAudioSource()->volume(), 0.1f);
    EXPECT_FALSE(music->isCheangVolum);
}

TEST_F(SoundManagerTest, DuckingDoesNothingWhileTheMusicIsOff) {
    SoundManager* m = Boot();
    m->LowMusicVolume();
    EXPECT_EQ(m->GameMusicVolum(), SoundManager::kDuckedMusicVolume);
    m->MusicOn(false);
    EXPECT_FALSE(m->MusicOn());
    // Has no effect while the music is off, so the factor stays at the ducked 0.35. The same call
    // works once the music is on again.
    m->NormalMusicVolume();
    EXPECT_EQ(m->GameMusicVolum(), 0.35f);
    m->MusicOn(true);
    m->NormalMusicVolume();
    EXPECT_EQ(m->GameMusicVolum(), 1.0f);
    m->GameMusicVolum(1.5f);
    EXPECT_EQ(m->GameMusicVolum(), 1.5f) << "the ducking factor is not clamped";
}

TEST_F(SoundManagerTest, AnAbsentClipRaisesAndTakesNoPlayer) {
    SoundManager* m = Boot();
    // Remembered to show that the failed calls did not turn the ring: the clip must be checked
    // before a player is taken.
    Audio* front = Front(m->soundList);
    try {
        m->PlaySound(Clip{});
        FAIL() << "no error raised";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Sound Manager: Audio clip is null, cannot play music");
    }
    EXPECT_THROW(m->PlayMusic(Clip{}), std::invalid_argument);
    EXPECT_EQ(Front(m->soundList), front);
    EXPECT_TRUE(m->musicList.empty());
    EXPECT_EQ(m->transform()->childCount(), 10);
}

TEST_F(SoundManagerTest, NamedSoundTableWarnsAboutBadRowsAndPlaysByKey) {
    auto table = std::make_shared<SFXData>();
    Clip click = MakeClip("click"), later = MakeClip("click2");
    // Four rows leave two entries: the row with an empty key is dropped, Ok is kept without a
    // clip, and the second Click replaces the first.
    table->data = {{"Click", click}, {"", MakeClip("nameless")}, {"Ok", nullptr}, {"Click", later}};
    // Opened before Boot because the warnings appear while the manager takes in the table.
    LogCapture log;
    SoundManager* m = Boot(table);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Key null or Empty"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Null sound Key:Ok"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Duplicate Key :Click"));
    EXPECT_EQ(m->soundDict.size(), 2u);

    m->debugSound = true;
    m->PlaySound("Click");
    EXPECT_EQ(m->soundList.back()->GetAudioSource()->clip(), later);
    // The debug line shows the clip's own name, click2, and not the key it was asked for.
    EXPECT_TRUE(log.Contains(LogType::Log, "[SoundManager] PlaySound : click2"));
    // An unknown key is only logged, unlike a known key without a clip, which throws below.
    m->PlaySound("Nope");
    EXPECT_TRUE(log.Contains(LogType::Log, "GetSound Fail:Nope"));
    EXPECT_THROW(m->PlaySound("Ok"), std::invalid_argument) << "a row without clip is kept and fails to play";
}

// Asking the table directly follows other rules than the manager: a row without a clip is treated
// as absent, and an unknown key throws instead of being logged.
TEST(SFXDataTest, GetSoundSkipsRowsWithoutClipKeepsTheLaterDuplicateAndRaisesForUnknownKeys) {
    SFXData table;
    Clip first = MakeClip("first"), second = MakeClip("second");
    table.data = {{"Snap", first}, {"Empty", nullptr}, {"Snap", second}};
    EXPECT_EQ(table.GetSound("Snap"), second);
    EXPECT_THROW(table.GetSound("Empty"), std::out_of_range);
    EXPECT_THROW(table.GetSound("Victory"), std::out_of_range);
}

TEST_F(SoundManagerTest, APersistentPlayerLeavesTheRingUntilDisposed) {
    SoundManager* m = Boot();
    // The last argument makes the player persistent. It is taken out of the ring and not replaced,
    // so the ring shrinks from ten to nine.
    Audio* speech = m->PlaySound(MakeClip("speech"), 1.0f, false, true);
    EXPECT_EQ(m->soundList.size(), 9u);
    ASSERT_EQ(m->soundPersistList.size(), 1u);
    EXPECT_EQ(speech->gameObject()->name(), "soundpersist");
    // A Ref can be tested after the object is destroyed, which a raw pointer cannot.
    engine::Ref<GameObject> speechObject(speech->gameObject());
    Audio* other = m->PlaySound(MakeClip("click"));
    engine::AudioSource* source = speech->GetAudioSource();
    speech->Dispose();
    EXPECT_FALSE(source->isPlaying()) << "stopped; the object goes at the end of the frame";
    Step();
    EXPECT_FALSE(speechObject);
    EXPECT_TRUE(m->soundPersistList.empty());
    // Disposing does not return a player to the ring, so each persistent sound costs one ring
    // place for good.
    EXPECT_EQ(m->soundList.size(), 9u);
    EXPECT_TRUE(other->GetAudioSource()->isPlaying());
    for (int i = 0; i < 9; ++i) m->PlaySound(MakeClip("more"));
    EXPECT_EQ(m->transform()->childCount(), 9) << "the ring reuses its nine players";
}

TEST_F(SoundManagerTest, PauseResumeAndStopReachMusicRingAndPersistentPlayers) {
    SoundManager* m = Boot();
    // Order matters for the expected lists below: music first, then the ring player, then the
    // persistent one. The clips last ten seconds and no frame is stepped, so none can end by
    // itself.
    std::vector<Audio*> players{m->PlayMusic(MakeClip("m")), m->PlaySound(MakeClip("s")),
                                m->PlaySound(MakeClip("p"), 1.0f, false, true)};
    auto playing = [&] {
        std::vector<bool> states;
        for (Audio* a : players) states.push_back(a->GetAudioSource()->isPlaying());
        return states;
    };
    m->PauseAll();
    EXPECT_THAT(playing(), testing::Each(false));
    // Resumes the music alone; the two sound players need their own call.
    m->ResumeAllMusic();
    EXPECT_THAT(playing(), testing::ElementsAre(true, false, false));
    m->UnpauseAllSound();
    EXPECT_THAT(playing(), testing::Each(true));
    m->StopAllSound();
    EXPECT_THAT(playing(), testing::ElementsAre(true, false, false));
    m->StopAll();
    EXPECT_THAT(playing(), testing::Each(false));
}

TEST_F(SoundManagerTest, VolumesAreStoredWhenTheyChangeAndAgainWhenTheManagerGoes) {
    SoundManager* m = Boot();
    m->musicVolum(0.3f);
    // Switching sounds off is stored as a volume of 0 under SFX.
    m->SoundOn(false);
    m->GlobalVolum(0.6f);
    PlayerPrefs::Reset();  // forget what is in memory: the file must hold the values
    // None of the expected values equals the default of 1, so a key that was not stored would be
    // noticed.
    EXPECT_EQ(PlayerPrefs::GetFloat("BGM", 1.0f), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SFX", 1.0f), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("GLOBAL", 1.0f), 0.6f);

    // A duplicate that destroys itself leaves the stored volumes alone.
    engine::SceneManager::RegisterScene("Game", [](engine::Scene) { MakeObject("Dup")->AddComponent<SoundManager>(); });
    engine::SceneManager::LoadScene("Game");
    Step(2);
    EXPECT_EQ(PlayerPrefs::GetFloat("BGM", 1.0f), 0.3f);

    // A sign-out deletes the keys; the running volumes are written back when the manager goes.
    PlayerPrefs::DeleteAll();
    // Stored values and running values now differ, since the keys are gone. Destroying the manager
    // is what writes the running ones back.
    engine::Object::Destroy(m->gameObject());
    Step();
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetFloat("BGM", 1.0f), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetFloat("GLOBAL", 1.0f), 0.6f);
}

TEST_F(SoundManagerTest, SetSoundMusicStartsOneOfItsClipsAndRemovesItself) {
    SoundManager* m = Boot();
    std::vector<Clip> clips{MakeClip("a"), MakeClip("b")};
    GameObject* obj = MakeObject("music");
    auto* setter = obj->AddComponent<SetSoundMusic>();
    // The fields are filled before the first frame, when the setter has not yet started its music.
    setter->musicClips = clips;
    setter->musicVolume = 0.5f;
    engine::Ref<GameObject> ref(obj);
    Step();
    ASSERT_EQ(m->musicList.size(), 1u);
    Audio* music = Front(m->musicList);
    // Either clip is accepted, since the test does not fix which one is chosen.
    EXPECT_THAT(clips, testing::Contains(music->GetAudioSource()->clip()));
    EXPECT_EQ(music->GetAudioSource()->volume(), 0.5f);
    EXPECT_TRUE(music->GetAudioSource()->loop());
    EXPECT_FALSE(ref);
    // The setter is gone by now. The music goes on because it plays on the manager's player, not
    // on the setter's object.
    Step(3);
    EXPECT_TRUE(music->GetAudioSource()->isPlaying());
}

TEST_F(SoundManagerTest, LoopListPlaysInSequenceOrReshufflesEveryPass) {
    SoundManager* m = Boot();
    // Runs a loop list until the wanted number of clips has started and returns one digit per
    // start, taken from the clip's name.
    auto run = [&](SetSoundMusicLooplist::Type type, int clipsPlayed) {
        GameObject* obj = MakeObject("loop");
        auto* loop = obj->AddComponent<SetSoundMusicLooplist>();
        loop->soundList = {MakeClip("0", 0.1f), MakeClip("1", 0.1f), MakeClip("2", 0.1f)};
        loop->m_Type = type;
        std::string order;
        Audio* last = nullptr;
        float lastTime = -1.0f;
        while (static_cast<int>(order.size()) < clipsPlayed) {
            Step();
            // No music player may exist yet in the first frames, and Front needs a filled list.
            if (m->musicList.empty()) continue;
            Audio* music = Front(m->musicList);
            // A new start shows as a rewound clock.
            const float t = music->GetAudioSource()->time();
            // The first clip is always recorded because last is still null. After that the one
            // music player is reused, so the pointer stays the same and only the clock falling
            // back reveals a new clip.
            if (music != last || t < lastTime) order += music->GetAudioSource()->clip()->name();
            last = music;
            lastTime = t;
        }
        // Removes the list so that it cannot start more clips during the next run.
        engine::Object::Destroy(obj);
        Step();
        return order;
    };
    // Two full passes and the start of a third, so the wrap from the last clip to the first is
    // covered twice.
    EXPECT_EQ(run(SetSoundMusicLooplist::Type::Sequence, 7), "0120120");

    const std::string shuffled = run(SetSoundMusicLooplist::Type::Shuffle, 30);
    std::set<std::string> passes;
    // Thirty starts are ten passes of three. Sorting a pass must give 012, so each clip plays once
    // per pass; the unsorted order goes into the set first.
    for (std::size_t i = 0; i < shuffled.size(); i += 3) {
        std::string pass = shuffled.substr(i, 3);
        passes.insert(pass);
        std::sort(pass.begin(), pass.end());
        EXPECT_EQ(pass, "012");
    }
    // If all six orders are equally likely, ten equal passes have a chance of 1 in 6^9, about one
    // in ten million.
    EXPECT_GT(passes.size(), 1u) << "ten passes in one order would mean no reshuffle";
}

} // namespace
