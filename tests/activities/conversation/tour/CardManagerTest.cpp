/*
 * Checks how a row of picture cards accepts its list and lays itself out, with sprites handed over
 * in place of downloads. The fixture's Build walks the same path by hand: give the list, size the
 * sprite slots, set one sprite for each layer that names a picture, then clone the cards. The
 * tests read the positions, scales and materials of the clones, with each card placed relative to
 * the row and the row itself shifted to centre them.
 */
#include "activities/conversation/tour/CardManager.h"
#include "activities/conversation/tour/CardTwinImage.h"
#include "activities/conversation/tour/TourScenes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Fills layer 0 only; a layer left empty gets no sprite in Build and its renderer is expected to
// stay hidden.
ScriptImage Card(const std::string& picture) {
    ScriptImage card;
    card.imgLayers[0] = picture;
    return card;
}

std::shared_ptr<engine::Sprite> Picture() {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    return engine::Sprite::Create(texture, {0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 0.5f});
}

class CardManagerTest : public testing_support::EngineFixture {
protected:
    CardManagerTest() {
        TourScenes::RegisterTemplates();
        cards = testing_support::MakeObject("Cards")->AddComponent<CardManager>();
        cards->cardTransform = cards->transform();
        cards->cardTemplate = engine::ObjectTemplate::Find(TourScenes::kCard);
    }

    // The row's cards as built, every picture given at once (no address is fetched).
    void Build(const std::vector<ScriptImage>& images) {
        // A refused list ends Build but not the calling test, which then stops at its own
        // childCount assertion.
        ASSERT_TRUE(cards->SetChoiceImageURL(images, nullptr));
        cards->cardAmount = static_cast<int>(images.size());
        cards->cardSprites.assign(images.size(), {});
        for (std::size_t i = 0; i < images.size(); ++i)
            for (int layer = 0; layer < ScriptImage::kLayers; ++layer)
                if (!images[i].imgLayers[static_cast<std::size_t>(layer)].empty())
                    cards->SetSprite(static_cast<int>(i), layer, Picture());
        // Both conditions count: one card with a picture in layer 1 is big, while two cards, or
        // one card with layer 0 only, are not.
        const bool big = images.size() == 1 && !images[0].imgLayers[1].empty();
        cards->CloneCards(big);
    }

    CardManager* cards = nullptr;
};

TEST_F(CardManagerTest, TheSamePicturesTwiceAreRefusedAndKeepTheCards) {
    int built = 0;
    EXPECT_FALSE(cards->SetChoiceImageURL({}, [&] { ++built; }));
    EXPECT_TRUE(cards->SetChoiceImageURL({Card("a"), Card("b")}, [&] { ++built; }));
    EXPECT_FALSE(cards->SetChoiceImageURL({Card("a"), Card("b")}, [&] { ++built; }));
    // No frame is stepped before this check, so the accepted list has called back before its call
    // returned.
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(cards->SetChoiceImageURL({Card("a")}, [&] { ++built; })) << "a shorter row changes";
    EXPECT_TRUE(cards->SetChoiceImageURL({Card("c")}, [&] { ++built; }));
    EXPECT_EQ(cards->imageURLs.size(), 1u);
    EXPECT_EQ(cards->imageURLs[0].imgLayers[0], "c");
}

TEST_F(CardManagerTest, TwoCardsStand1Point2ApartAroundTheCentre) {
    ScriptImage mirrored = Card("cat");
    mirrored.flipLayers[0] = true;
    mirrored.tilings[0] = 2;
    Build({Card("cat"), mirrored});
    ASSERT_EQ(cards->transform()->childCount(), 2);
    // Card 0 at 0 and card 1 at 1.2, in a row shifted by half that gap, stand at -0.6 and 0.6.
    EXPECT_FLOAT_EQ(cards->transform()->GetChild(1)->localPosition().x, 1.2f);
    EXPECT_FLOAT_EQ(cards->transform()->localPosition().x, -0.6f);
    auto* twin = cards->transform()->GetChild(1)->GetComponent<CardTwinImage>();
    engine::MeshRenderer* face = twin->_cardRenderers[0].get();
    EXPECT_TRUE(face->gameObject()->activeSelf());
    EXPECT_LT(face->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(face->material()->GetTextureScale("_MainTex").x, 2.0f);
    EXPECT_FALSE(twin->_cardRenderers[1]->gameObject()->activeSelf()) << "a layer without picture stays hidden";
}

TEST_F(CardManagerTest, OneCardWithOverlappedLayersIsBig) {
    ScriptImage overlapped = Card("box");
    overlapped.imgLayers[1] = "cat";
    Build({overlapped});
    ASSERT_EQ(cards->transform()->childCount(), 1);
    engine::Transform* card = cards->transform()->GetChild(0);
    // A single card leaves no gap to halve, so the row stays at 0 and the card carries the offset
    // itself.
    EXPECT_FLOAT_EQ(card->localPosition().x, -1.0f);
    EXPECT_EQ(card->localScale(), (engine::Vector3{17.0f, 17.0f, 10.0f}));
    EXPECT_FLOAT_EQ(cards->transform()->localPosition().x, 0.0f);
}

} // namespace
