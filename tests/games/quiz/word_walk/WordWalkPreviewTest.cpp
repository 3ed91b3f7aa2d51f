/*
 * Opens the avatar picker and checks its live preview from start to finish: the camera draws into
 * one render texture, the image shows that same texture, and a drag across it turns the model. The
 * texture is twice the image's size on each side. A second test builds the controller bare and
 * expects a log line.
 */
#include "tests/games/quiz/word_walk/WordWalkFixture.h"
#include "tests/support/LogCapture.h"

#include "games/quiz/word_walk/AvatarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace word_walk_testing {
namespace {

class WordWalkPreview : public WordWalkFixture {};

TEST_F(WordWalkPreview, ThePickersPreviewDrawsEveryFrameAndTurnsWithADrag) {
    OpenFreePlay();
    auto& avatar = *engine::Object::FindObjectOfType<WordWalk::AvatarController>();
    ASSERT_TRUE(avatar.m_TargetTexture);
    const engine::Vector2 image = avatar.rewImage->rectTransform()->rect().size();
    EXPECT_EQ(avatar.m_TargetTexture->width(), static_cast<int>(image.x * 2.0f));
    EXPECT_EQ(avatar.m_TargetTexture->height(), static_cast<int>(image.y * 2.0f));
    EXPECT_EQ(avatar.m_TargetTexture->depth(), 16);
    EXPECT_EQ(avatar.m_TargetTexture->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(avatar.rewImage->texture(), avatar.m_TargetTexture);
    EXPECT_EQ(avatar.avatarCamara->targetTexture(), avatar.m_TargetTexture);
    // Taken as a baseline, so the check holds however many frames OpenFreePlay has already drawn.
    const int drawn = avatar.avatarCamara->renderCount();
    Step(3);
    EXPECT_EQ(avatar.avatarCamara->renderCount(), drawn + 3);

    const float before = avatar.target->localEulerAngles().y;
    const engine::Vector2 centre = Centre(*avatar.gameObject());
    Swipe(centre, centre + engine::Vector2{30.0f, 0.0f}, 3);
    // Adding 360 before the modulo keeps the result positive: dragging 30 right turns the model by
    // -30 degrees, read as 330.
    const float turned = std::fmod(avatar.target->localEulerAngles().y - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 330.0f, 0.01f);
}

TEST_F(WordWalkPreview, APreviewWithoutItsPartsSaysSo) {
    testing_support::LogCapture log;
    engine::GameObject::Create("Lonely")->AddComponent<WordWalk::AvatarController>();
    Step();
    EXPECT_TRUE(log.Contains("ERROR: ' Lonely ' has no target!!!"));
}

} // namespace
} // namespace word_walk_testing
