/*
 * Checks the property store of Material for a built-in shader, whose properties exist from the
 * start, and for another shader, whose properties appear as they are set. Values are written
 * through one accessor and read through another, which shows where two accessors share one value.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(MaterialTest, BuiltInShadersDeclareTheirPropertiesAndCopiesAreIndependent) {
    Material ui("UI/Default");
    EXPECT_EQ(ui.renderQueue(), 3000);
    EXPECT_TRUE(ui.HasProperty("_StencilComp"));
    EXPECT_EQ(ui.GetInt("_StencilComp"), 8);
    EXPECT_EQ(ui.color(), Color::white());

    // The copy starts with the values of ui, but later changes to it must not reach ui, which is
    // read again at the end.
    Material instance(ui);
    instance.SetInt("_StencilComp", 6);
    instance.color(Color::red());
    auto texture = std::make_shared<Texture2D>(2, 2);
    instance.mainTexture(texture);
    // Numbers are one store too: the value set as an int reads back as a float.
    EXPECT_EQ(instance.GetFloat("_StencilComp"), 6);
    EXPECT_EQ(instance.GetColor("_Color"), Color::red());
    EXPECT_EQ(instance.GetTexture("_MainTex"), texture);
    EXPECT_EQ(ui.GetInt("_StencilComp"), 8);
    EXPECT_EQ(ui.color(), Color::white());
    EXPECT_EQ(ui.mainTexture(), nullptr);
}

TEST(MaterialTest, OtherShadersHaveThePropertiesSetOnThem) {
    Material walls("Custom/Scroll");
    EXPECT_EQ(walls.renderQueue(), 2000);
    EXPECT_FALSE(walls.HasProperty("_TimeScale"));
    // Reading a property that was never set gives 0 and is no error.
    EXPECT_EQ(walls.GetFloat("_TimeScale"), 0);
    walls.SetFloat("_TimeScale", 1.5f);
    walls.SetVector("_Tint", {1, 2, 3, 4});
    walls.SetTextureScale("_Texture1", {2, 3});
    EXPECT_TRUE(walls.HasProperty("_TimeScale"));
    // Setting only the scale is enough for the texture property to exist, although its texture is
    // still null.
    EXPECT_TRUE(walls.HasProperty("_Texture1"));
    // The fraction is dropped: 1.5 reads as 1.
    EXPECT_EQ(walls.GetInt("_TimeScale"), 1);
    // Colours and vectors are one store.
    EXPECT_EQ(walls.GetColor("_Tint"), Color(1, 2, 3, 4));
    EXPECT_EQ(walls.GetTextureScale("_Texture1"), Vector2(2, 3));
    EXPECT_EQ(walls.GetTextureScale("_Texture2"), Vector2::one());
    EXPECT_EQ(walls.GetTextureOffset("_Texture1"), Vector2());
    EXPECT_EQ(walls.GetTexture("_Texture1"), nullptr);
}

} // namespace
} // namespace engine
