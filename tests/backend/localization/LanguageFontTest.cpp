/*
 * Checks how texts and pictures follow the current language. One part wraps the different text
 * components in TextObject and reads back what was written; the other builds a real font bundle on
 * disk, lets LocalizationService load it, and switches languages while texts with
 * UILocalizationProcessText are alive. Fonts become available some frames after the service
 * starts, so tests wait for isAvalible() before they expect a bundle font. The picture test uses a
 * loopback server and the language tables to see which image is fetched and what happens when its
 * target is destroyed first.
 */
#include "backend/localization/LocalizationService.h"
#include "backend/localization/ProcessText.h"
#include "backend/localization/TextObject.h"
#include "backend/localization/UILocalizationDownloadImage.h"
#include "backend/localization/UILocalizationExtension.h"
#include "backend/startup/BundleManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/ConvertExtensions.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

#include "engine/bundles/BundlePacker.h"
#include "engine/core/GameObject.h"
#include "engine/files/Files.h"
#include "engine/graphics/FontFiles.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using engine::GameObject;
using engine::TextAnchor;
using Localization::FontType;
using Localization::LocalizationService;
using Localization::TextType;
using Localization::UILocalizationProcessText;
using testing_support::Reply;

std::string FontName(const std::shared_ptr<engine::Font>& font) { return font ? font->name() : ""; }

class TextObjectTest : public testing_support::EngineFixture {};

TEST_F(TextObjectTest, EachKindOfTextIsReadAndWrittenAndOnlyUiTextsHaveAlignment) {
    using FontOf = std::function<std::shared_ptr<engine::Font>(GameObject*)>;
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        TextType type;
        FontOf font;
    };
    // Some rows carry two components to show which one counts: TextMesh beside RichText3D is mesh
    // text, and RichText3D is the one read back when RichTextUI is there too. The none row has no
    // font reader, hence the null check in the loop.
    const Case cases[] = {
        {"ui", [](GameObject* o) { o->AddComponent<engine::Text>(); }, TextType::UiText,
         [](GameObject* o) { return o->GetComponent<engine::Text>()->font(); }},
        {"mesh", [](GameObject* o) { o->AddComponent<engine::TextMesh>(); o->AddComponent<engine::RichText3D>(); },
         TextType::MeshText, [](GameObject* o) { return o->GetComponent<engine::TextMesh>()->font; }},
        {"rich3d", [](GameObject* o) { o->AddComponent<engine::RichTextUI>(); o->AddComponent<engine::RichText3D>(); },
         TextType::RichText, [](GameObject* o) { return o->GetComponent<engine::RichText3D>()->font(); }},
        {"richui", [](GameObject* o) { o->AddComponent<engine::RichTextUI>(); }, TextType::RichText,
         [](GameObject* o) { return o->GetComponent<engine::RichTextUI>()->font(); }},
        {"none", [](GameObject*) {}, TextType::None, nullptr},
    };
    const auto font = std::make_shared<engine::Font>("DejaVuSans.ttf", "Probe");
    for (const Case& c : cases) {
        GameObject* obj = GameObject::Create(c.name);
        c.add(obj);
        Localization::TextObject text(obj);
        EXPECT_EQ(text.TextType(), c.type) << c.name;
        text.Text("hello");
        text.Font(font);
        EXPECT_EQ(text.Text(), c.type == TextType::None ? "" : "hello") << c.name;
        if (c.font) {
            EXPECT_EQ(c.font(obj), font) << c.name;
        }
        if (c.type == TextType::UiText) {
            text.Alignment(TextAnchor::LowerCenter);
            EXPECT_EQ(text.Alignment(), TextAnchor::LowerCenter);
        } else {
            // Reading and writing the alignment both throw for the other kinds, None included, so
            // a caller has to look at TextType first.
            EXPECT_THROW(text.Alignment(), std::out_of_range) << c.name;
            EXPECT_THROW(text.Alignment(TextAnchor::LowerCenter), std::out_of_range) << c.name;
        }
        text.Delete();
        EXPECT_EQ(text.Text(), "") << c.name;
    }
}

// A font bundle served from a folder: English and Arabic each name three fonts
// of the bundle ("LatinA".."LatinC", "ArabA".."ArabC"); Japanese has a table
// but no font data. The current language is English.
class LanguageFontTest : public backend_testing::BackendFixture {
protected:
    LanguageFontTest() {
        const auto source = dataPath() / "src" / "font";
        const auto ttf = engine::FontFiles::Find("DejaVuSansMono.ttf");
        // Google Test's ASSERT macros cannot be used in a constructor, so a missing font is
        // thrown; without the file no bundle can be built below.
        if (!ttf) throw std::runtime_error("the test font DejaVuSansMono.ttf is not installed");
        engine::Files::CreateFolder(source / "fonts");
        for (const std::string prefix : {"Latin", "Arab"}) {
            // One font file is copied six times under different names, so a font's name alone
            // tells the tests which language and style was applied.
            for (const char* style : {"A", "B", "C"})
                std::filesystem::copy_file(*ttf, source / "fonts" / (prefix + style + ".ttf"));
            // For Latin this writes English.asset.json with style1 to style3 set to LatinA, LatinB
            // and LatinC.
            engine::Files::WriteText(source / ((prefix == "Latin" ? "English" : "Arabic") + std::string(".asset.json")),
                                     R"({"style1": ")" + prefix + R"(A", "style2": ")" + prefix + R"(B", "style3": ")" +
                                         prefix + R"(C"})");
        }
        const auto out = dataPath() / "host" / "font.bundle";
        // An empty string means success. The manifest update works on the packed file, so packing
        // comes first.
        EXPECT_EQ(engine::BundlePacker::PackFolder(source, out), "");
        EXPECT_EQ(engine::BundlePacker::UpdateManifest(out), "");
        Setting("bundle_default_uri", "file://" + (dataPath() / "host").string() + "/");
        Setting("content_base", server.BaseUrl() + "/content/");
        for (const char* language : {"English", "Arabic", "Japanese"}) Table(language, "key,text\n");
        // Set before a test body first calls LocalizationService::Instance(), so that the service
        // starts in English.
        LocalDataPlayer::Localization("English");
    }

    void Table(const std::string& language, const std::string& text) {
        engine::Files::CreateFolder(dataPath() / "Localization");
        engine::Files::WriteText(dataPath() / "Localization" / (language + ".csv"), text);
    }

    static engine::Text* Label(const std::string& name, TextAnchor anchor) {
        auto* text = GameObject::Create(name)->AddComponent<engine::Text>();
        text->alignment(anchor);
        return text;
    }

    // The service with its font bundle in.
    LocalizationService* Ready() {
        auto* service = LocalizationService::Instance();
        // EXPECT is used because ASSERT cannot leave a function that returns a value; after a
        // timeout the test goes on with a service that is not yet available.
        EXPECT_TRUE(Await([&] { return service->isAvalible(); }));
        return service;
    }

    // As a member it is constructed before the constructor body, which already needs its base URL.
    testing_support::LoopbackServer server;
};

TEST_F(LanguageFontTest, FontsFollowTheLanguageOnceTheBundleIsInAndArabicMirrorsLeftAlignedTexts) {
    auto* service = LocalizationService::Instance();
    struct Case {
        const char* name;
        TextAnchor original;
        TextAnchor arabic;
    };
    // Under Arabic the lower and right rows both end at LowerRight, so the way back to English
    // cannot be worked out from the current alignment; the original one has to be remembered.
    const Case cases[] = {
        {"upper", TextAnchor::UpperLeft, TextAnchor::UpperRight},
        {"middle", TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
        {"lower", TextAnchor::LowerLeft, TextAnchor::LowerRight},
        {"centre", TextAnchor::MiddleCenter, TextAnchor::MiddleCenter},
        {"right", TextAnchor::LowerRight, TextAnchor::LowerRight},
    };
    std::vector<engine::Text*> texts;
    for (const Case& c : cases) {
        texts.push_back(Label(c.name, c.original));
        texts.back()->gameObject()->AddComponent<UILocalizationProcessText>();
    }
    const auto initialFont = texts[0]->font();
    Step(); // the first frame comes before the font bundle
    ASSERT_FALSE(service->isAvalible());
    EXPECT_EQ(texts[0]->font(), initialFont);

    ASSERT_TRUE(Await([&] { return service->isAvalible(); }));
    for (engine::Text* text : texts) EXPECT_EQ(FontName(text->font()), "LatinA") << text->gameObject()->name();

    auto expect = [&](const std::string& font, bool arabic) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(FontName(texts[i]->font()), font) << cases[i].name;
            EXPECT_EQ(texts[i]->alignment(), arabic ? cases[i].arabic : cases[i].original) << cases[i].name;
        }
    };
    // No frame passes between the change and the check, so the texts have to be updated inside the
    // call.
    service->Localization("Arabic");
    expect("ArabA", true);
    service->Localization("English");
    expect("LatinA", false);
}

TEST_F(LanguageFontTest, SettingTheFontTypeAppliesItAtOnceAndALanguageWithoutFontsUsesTheEnglishOnes) {
    auto* service = Ready();
    engine::Text* text = Label("title", TextAnchor::MiddleLeft);
    UILocalizationProcessText* process = UILocalizationExtension::ProcessText(text, FontType::B);
    EXPECT_EQ(FontName(text->font()), "LatinB");
    // A second call for the same text returns the same component with its type changed, so one
    // text does not collect several components that set its font.
    EXPECT_EQ(UILocalizationExtension::ProcessText(text, FontType::C), process);
    EXPECT_EQ(process->Type(), FontType::C);
    EXPECT_EQ(FontName(text->font()), "LatinC");

    service->Localization("Arabic");
    EXPECT_EQ(FontName(text->font()), "ArabC");
    // Japanese has no fonts, so the English set is used with the type still C, and the Arabic
    // mirroring is undone.
    service->Localization("Japanese");
    EXPECT_EQ(FontName(text->font()), "LatinC");
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleLeft);
}

TEST_F(LanguageFontTest, DestroyedTextsLeaveTheLanguageChangeAloneAlsoAfterTheServiceIsGone) {
    auto* service = Ready();
    engine::Text* kept = Label("kept", TextAnchor::MiddleLeft);
    kept->gameObject()->AddComponent<UILocalizationProcessText>();
    engine::Text* gone = Label("gone", TextAnchor::MiddleLeft);
    gone->gameObject()->AddComponent<UILocalizationProcessText>();
    Step();
    engine::Object::Destroy(gone->gameObject());
    // A frame lets the destruction finish, so the language change then runs with one text gone and
    // one alive.
    Step();
    service->Localization("Arabic");
    EXPECT_EQ(kept->alignment(), TextAnchor::MiddleRight);

    engine::Object::Destroy(service->gameObject());
    Step();
    ASSERT_EQ(LocalizationService::Existing(), nullptr);
    // Capture starts once the service is gone, so the counts cover just the teardown of a text
    // that outlived it.
    testing_support::LogCapture log;
    engine::Object::Destroy(kept->gameObject());
    Step();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(LanguageFontTest, ThePictureOfTheCurrentLanguageReplacesTheImageAndALostImageIsLeftAlone) {
    Setting("storage_base", server.BaseUrl() + "/");
    Setting("image_bucket_location", "127.0.0.1/images");
    // This state is static and outlives a test, so leftovers are cleared first, and the config
    // value is cleared again at the end.
    DownloadFuntion::cloudfront_image.clear();
    DownloadFuntion::remoteConfigValue = nullptr;
    auto png = [](int width, int height) {
        auto bytes = engine::Texture2D(width, height).EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    };
    // The two banners differ in size, 2x2 and 3x1, so the sprite's rectangle shows which language
    // was fetched.
    server.On("GET", "/images/en/banner.png", Reply(200, png(2, 2)));
    server.On("GET", "/images/ar/banner.png", Reply(200, png(3, 1)));
    // The 100 ms delay leaves time to destroy the image while its download is still running.
    server.On("GET", "/images/ar/slow.png", Reply(200, png(1, 1)).WithDelay(std::chrono::milliseconds(100)));
    Table("English", "key,text\nbanner," + server.BaseUrl() + "/images/en/banner.png\n");
    Table("Arabic", "key,text\nbanner," + server.BaseUrl() + "/images/ar/banner.png\nslow," + server.BaseUrl() +
                        "/images/ar/slow.png\n");
    LocalDataPlayer::Localization("Arabic");

    auto place = [](const std::string& key) {
        GameObject* obj = GameObject::Create(key);
        auto* image = obj->AddComponent<engine::Image>();
        image->sprite(ConvertExtensions::ToSprite(std::make_shared<engine::Texture2D>(5, 5)));
        // Here url takes a table key, not an address; the address comes from the current
        // language's table.
        obj->AddComponent<UILocalizationDownloadImage>()->url = key;
        return image;
    };
    engine::Image* banner = place("banner");
    engine::Image* lost = place("slow");
    Step();
    // The 5x5 placeholder is cleared in the first frame, so a sprite that is set later has come
    // from the download.
    EXPECT_EQ(banner->sprite(), nullptr);
    EXPECT_EQ(lost->sprite(), nullptr);
    engine::Object::Destroy(lost->gameObject());

    ASSERT_TRUE(Await([&] { return banner->sprite() != nullptr; }));
    EXPECT_EQ(banner->sprite()->rect(), engine::Rect(0, 0, 3, 1));
    const std::string slowUrl = server.BaseUrl() + "/images/ar/slow.png";
    // The cache entry shows that the late download has arrived; the extra step gives its result a
    // frame to meet the destroyed image.
    ASSERT_TRUE(Await([&] { return DownloadFuntion::Instance()->uriToTexture2D.contains(slowUrl); }));
    Step();
    DownloadFuntion::remoteConfigValue = nullptr;
}

} // namespace
