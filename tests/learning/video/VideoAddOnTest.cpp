#include "learning/video/VideoAddOnComponent.h"

#include "foundation/sound/SoundManager.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class VideoAddOnTest : public testing_support::EngineFixture {
protected:
    VideoAddOnTest() {
        sound = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Page");
        engine::GameObject* video = engine::GameObject::CreateWith<engine::RectTransform>("Video");
        video->transform()->SetParent(root->transform());
        player = video->AddComponent<engine::VideoPlayer>();
        player->source(engine::VideoSource::Url);
        player->url((std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "engine" / "media" /
                     "data" / "tiny_1s_32x32.mp4")
                        .string());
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

} // namespace
