#include "learning/video/VideoAddOnComponent.h"
#include "learning/video/VideoAddOnComponentForVidplay.h"

#include "foundation/sound/SoundManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestFiles.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string TinyVideo() { return testing_support::TinyVideo().string(); }

class VideoAddOnTest : public testing_support::EngineFixture {
protected:
    VideoAddOnTest() {
        sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Page");
        engine::GameObject* video = engine::GameObject::CreateWith<engine::RectTransform>("Video");
        video->transform()->SetParent(root->transform());
        player = video->AddComponent<engine::VideoPlayer>();
        player->source(engine::VideoSource::Url);
        player->url(TinyVideo());
        for (const char* name : {"Surface", "Play"}) {
            engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
            child->transform()->SetParent(video->transform());
        }
        surface = video->transform()->Find("Surface")->gameObject()->AddComponent<engine::RawImage>();
        video->transform()->Find("Play")->gameObject()->AddComponent<engine::Button>();
        addOn = root->AddComponent<VideoAddOnComponent>();
    }
    float IconAlpha() const { return addOn->playBtn->GetComponent<engine::CanvasGroup>()->alpha(); }

    SoundManager* sound = nullptr;
    engine::VideoPlayer* player = nullptr;
    engine::RawImage* surface = nullptr;
    VideoAddOnComponent* addOn = nullptr;
};

// A looping video keeps the music silent and the icon hidden; a tap pauses
// it and brings both back; a video that runs to its end does the same.
TEST_F(VideoAddOnTest, MusicAndIconFollowPlayback) {
    ASSERT_EQ(addOn->source.get(), player);
    ASSERT_TRUE(addOn->playBtn);
    auto texture = std::dynamic_pointer_cast<engine::RenderTexture>(surface->texture());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), VideoAddOnComponent::kTextureWidth);
    EXPECT_EQ(player->targetTexture(), texture);

    player->isLooping(true);
    addOn->PlayVideo();
    ASSERT_TRUE(RunUntil([&] { return addOn->isPlaying(); }));
    Step(150);
    EXPECT_EQ(sound->GameMusicVolum(), 0.0f);
    EXPECT_EQ(IconAlpha(), 0.0f);

    addOn->playBtn->onClick().Invoke();
    EXPECT_FALSE(addOn->isPlaying());
    EXPECT_EQ(sound->GameMusicVolum(), 1.0f);
    EXPECT_EQ(IconAlpha(), 1.0f);

    player->isLooping(false);
    addOn->TogglePlay();
    ASSERT_TRUE(RunUntil([&] { return IconAlpha() == 0.0f; }));
    ASSERT_TRUE(RunUntil([&] { return IconAlpha() == 1.0f; }, 200));
    EXPECT_EQ(sound->GameMusicVolum(), 1.0f);
}

// Waits, as a page does, until the add-on's player has read its media.
class PlayerWatcher : public engine::MonoBehaviour {
public:
    bool sawReady = false;
    engine::IEnumerator WaitUntilReadable(engine::Ref<engine::MediaPlayer> player) {
        auto readable = [player] { return !player || player->CanPlay(); };
        co_await engine::WaitUntil(readable);
        sawReady = player && player->CanPlay();
    }
};

// The onboarding layout: the add-on, its display and a page's watcher on one
// object, the package's player on a child, all torn down after playing.
class VidplayAddOnTest : public testing_support::EngineFixture {
protected:
    VidplayAddOnTest() {
        engine::GameObject* page = engine::GameObject::CreateWith<engine::RectTransform>("Page");
        video = engine::GameObject::CreateWith<engine::RectTransform>("Video");
        video->transform()->SetParent(page->transform());
        engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>("Player");
        child->transform()->SetParent(video->transform());
        player = child->AddComponent<engine::MediaPlayer>();
        // The display is set before the add-on wakes.
        video->SetActive(false);
        addOn = video->AddComponent<VideoAddOnComponentForVidplay>();
        addOn->display = video->AddComponent<VideoDisplay>();
        watcher = video->AddComponent<PlayerWatcher>();
        video->SetActive(true);
    }

    // Opens the clip, plays it and lets the watcher see it readable.
    void PlayToTheEnd() {
        addOn->onPlayVideo.Add([this](bool isPlay) { played.push_back(isPlay); });
        addOn->onEndVideo.Add([this] { ended = true; });
        addOn->SetLink(TinyVideo());
        addOn->PlayVideo();
        watcher->StartCoroutine(watcher->WaitUntilReadable(addOn->source));
        ASSERT_TRUE(RunUntil([&] { return ended; }, 200));
        EXPECT_TRUE(watcher->sawReady);
        EXPECT_EQ(played, (std::vector<bool>{true, false}));
    }

    std::vector<bool> played;  // what the add-on reported
    bool ended = false;
    engine::GameObject* video = nullptr;
    engine::MediaPlayer* player = nullptr;
    VideoAddOnComponentForVidplay* addOn = nullptr;
    PlayerWatcher* watcher = nullptr;
};

TEST_F(VidplayAddOnTest, BindsTheDisplayAndTearsDownWithTheEngineAfterPlaying) {
    ASSERT_EQ(addOn->source.get(), player);
    EXPECT_EQ(addOn->display->CurrentMediaPlayer(), player);
    std::vector<std::pair<std::int32_t, std::int32_t>> sizes;
    addOn->onVideoSizeChanged.Add([&](std::int32_t width, std::int32_t height) { sizes.emplace_back(width, height); });
    PlayToTheEnd();
    // The video's size is reported once it is known, and not again for the same size.
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], std::make_pair(player->VideoWidth(), player->VideoHeight()));
    EXPECT_GT(sizes[0].first, 0);
    EXPECT_FALSE(addOn->isPlaying());
    addOn->SetLink(TinyVideo());
    ASSERT_TRUE(RunUntil([&] { return player->VideoWidth() > 0; }, 200));
    Step(2);
    EXPECT_EQ(sizes.size(), 1u);
    // The engine's shutdown frees the player's object before the add-on's, which holds handles to it.
}

// Whichever goes first, the survivor holds no dangling listener or handle.
TEST_F(VidplayAddOnTest, EitherSideCanBeDestroyedFirst) {
    PlayToTheEnd();
    ASSERT_EQ(player->Events().Count(), 1u);
    engine::Ref<engine::MediaPlayer> kept = player;
    engine::Object::Destroy(addOn);
    Step();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(player->Events().Empty()) << "the add-on stops listening when it goes";
    EXPECT_EQ(video->GetComponent<VideoDisplay>()->CurrentMediaPlayer(), player);

    engine::Object::Destroy(player->gameObject());
    Step();
    EXPECT_EQ(video->GetComponent<VideoDisplay>()->CurrentMediaPlayer(), nullptr);
}

TEST_F(VidplayAddOnTest, APlayerDestroyedFirstLeavesTheAddOnInert) {
    PlayToTheEnd();
    engine::Object::Destroy(player->gameObject());
    Step();
    EXPECT_FALSE(addOn->source);
    EXPECT_FALSE(addOn->isPlaying());
    addOn->TogglePlay();
    addOn->OnPlayerPositionChanged(0.5f);
    video->SetActive(false);
    video->SetActive(true);
}

} // namespace
