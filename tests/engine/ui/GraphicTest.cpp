/*
 * Checks how a graphic's fades and material behave. Fades change the colour held by the canvas
 * renderer and leave the graphic's own colour alone, so the tests read their results from the
 * renderer. Timed fades move on with the fixture's frame steps, while those of zero length apply
 * at once.
 */
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class GraphicTest : public testing_support::CanvasFixture {
protected:
    Image* MakeImage() { return Add<Image>(MakeRect("Image", MakeCanvas()->transform())); }
    static float Alpha(const Graphic* g) { return g->canvasRenderer()->GetAlpha(); }
};

TEST_F(GraphicTest, CrossFadeAlphaAdvancesFrameByFrameInScaledOrRealTime) {
    Image* image = MakeImage();
    Step();  // a frame of 0.02 s has passed: the fade counts it at once
    image->CrossFadeAlpha(0, 0.1f, false);
    // One frame of 0.02 s out of 0.1 s takes away a fifth, leaving 0.8. Two more frames make 0.06
    // s, leaving 0.4.
    EXPECT_NEAR(Alpha(image), 0.8f, 1e-4f);
    Step(2);
    EXPECT_NEAR(Alpha(image), 0.4f, 1e-4f);

    Time::timeScale(0);
    Step(3);
    EXPECT_NEAR(Alpha(image), 0.4f, 1e-4f);  // scaled fades stand still
    image->CrossFadeAlpha(1, 0.1f, true);    // replaces the running fade
    Step(2);
    // The new fade starts from the current 0.4 and has 0.6 to go. Three frames count, the first at
    // once, so 0.06 of 0.1 s gives 0.4 + 0.6 * 0.6 = 0.76.
    EXPECT_NEAR(Alpha(image), 0.4f + 0.6f * 0.6f, 1e-4f);
    Step(3);
    EXPECT_FLOAT_EQ(Alpha(image), 1);
    // The time scale is static, so it is put back for whatever runs next.
    Time::timeScale(1);
}

TEST_F(GraphicTest, CrossFadeColorTouchesOnlyTheChannelsAskedFor) {
    Image* image = MakeImage();
    image->canvasRenderer()->SetColor({1, 1, 1, 0.5f});
    image->CrossFadeColor({0, 0, 0, 1}, 0, true, false);  // colour only, at once
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(0, 0, 0, 0.5f));
    image->CrossFadeAlpha(0.25f, 0, true);
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(0, 0, 0, 0.25f));
    image->CrossFadeColor({1, 0, 0, 1}, 0, true, true);
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(image->color(), Color::white());  // the graphic's own colour is not the fade's
    EXPECT_FLOAT_EQ(image->canvasRenderer()->GetInheritedAlpha(), 1);

    image->gameObject()->SetActive(false);  // an inactive graphic takes the target at once
    image->CrossFadeAlpha(0, 5, false);
    EXPECT_FLOAT_EQ(Alpha(image), 0);
}

TEST_F(GraphicTest, MaterialFallsBackToTheSharedDefault) {
    Image* image = MakeImage();
    EXPECT_EQ(image->material(), Graphic::defaultGraphicMaterial());
    EXPECT_EQ(image->material()->shaderName(), "UI/Default");
    // The default material is shared between graphics, so a property is changed on a copy. Writing
    // to the default itself would show in the check on it below.
    auto copy = std::make_shared<Material>(*image->material());
    copy->SetInt("_StencilComp", 6);
    image->material(copy);
    EXPECT_EQ(image->material()->GetInt("_StencilComp"), 6);
    EXPECT_NE(Graphic::defaultGraphicMaterial()->GetInt("_StencilComp"), 6);
    image->material(nullptr);
    EXPECT_EQ(image->material(), Graphic::defaultGraphicMaterial());
}

} // namespace
} // namespace engine
