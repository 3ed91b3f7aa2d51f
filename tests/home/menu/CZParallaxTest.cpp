/*
 * Steps a parallax strip through time and checks its drift, its jump back by one width and the
 * size it reports. The strip is built from a template and handed the same template, which supplies
 * the copy that stands beside it after the first frame.
 */
#include "home/menu/CZParallax.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

engine::GameObject* BuildStrip() {
    auto* strip = engine::GameObject::CreateWith<engine::RectTransform>("Strip");
    static_cast<engine::RectTransform*>(strip->transform())->sizeDelta({4.0f, 1.0f});
    strip->AddComponent<PPD::CZParallax>()->ParallaxSpeed = 10.0f;
    return strip;
}

class CZParallaxTest : public testing_support::EngineFixture {};

TEST_F(CZParallaxTest, TheStripSlidesAUnitASecondAndJumpsBackAfterAWidth) {
    auto* strip = engine::Object::Instantiate(engine::ObjectTemplate("Strip", &BuildStrip))->GetComponent<PPD::CZParallax>();
    strip->stripTemplate = engine::ObjectTemplate("Strip", &BuildStrip);
    Step();
    ASSERT_TRUE(strip->_clone);
    // The template adds a CZParallax, yet the copy ends up without one, so it has no scrolling of
    // its own.
    EXPECT_EQ(strip->_clone->GetComponent<::CZParallax>(), nullptr);
    EXPECT_FLOAT_EQ(strip->_width, 4.0f);
    EXPECT_NEAR(strip->_clone->transform()->localPosition().x, 4.0f, 1e-4f);

    Step(50);  // one second
    EXPECT_NEAR(strip->transform()->localPosition().x, -1.02f, 1e-3f);  // and the first frame
    Step(145);
    EXPECT_NEAR(strip->transform()->localPosition().x, -3.9f, 2e-2f);
    // After 206 frames of 0.02 units the strip would stand at -4.12; past -4 it gains 4 and shows
    // about -0.12.
    Step(10);  // past a whole width, back by a width
    EXPECT_GT(strip->transform()->localPosition().x, -0.2f);
    EXPECT_LE(strip->transform()->localPosition().x, 0.0f);

    // Moving right instead, it jumps left once right of its start.
    strip->ParallaxSpeed = -10.0f;
    // Twenty frames add 0.4, so the strip crosses 0, drops by 4 and ends near -3.7.
    Step(20);
    EXPECT_LT(strip->transform()->localPosition().x, -3.0f);

    // With no collider on the strip there is no size to read, so GetBounds throws.
    EXPECT_THROW(strip->GetBounds(), std::logic_error);
    strip->gameObject()->AddComponent<engine::BoxCollider>()->size({2.0f, 3.0f, 1.0f});
    const engine::Vector3 full = strip->GetBounds();
    EXPECT_NEAR(full.x, 2.0f, 1e-4f);
    EXPECT_NEAR(full.y, 3.0f, 1e-4f);
}

} // namespace
