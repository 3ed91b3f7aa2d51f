/*
 * Shows the age, congratulations and main pages directly, without walking through the sign-up
 * flow, and checks how they follow the user's picks, the language and the sound manager. The
 * fixture's constructor does the shared work: it fixes the clock, extends the English table, packs
 * two bundles and serves them from the loopback server, and only then opens the scene. Tests look
 * a page up, call Show, let frames pass and read its widgets. Results that need a download or an
 * animation are awaited rather than read at once.
 */
#include "account/onboarding/AgePage.h"
#include "account/onboarding/CongratsPage.h"
#include "account/onboarding/DatePickerPanel.h"
#include "account/onboarding/LanguagePanel.h"
#include "account/onboarding/MainPage.h"
#include "account/onboarding/NamePage.h"
#include "account/onboarding/VideoPage.h"
#include "tests/account/onboarding/OnboardingFixture.h"

#include "backend/localization/LocalizationService.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DatePicker.h"
#include "learning/PaperShootCelebrate.h"

#include "engine/bundles/BundlePacker.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/text/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

namespace {

using namespace onboarding_testing;
using engine::DateTime;

// The pages the onboarding scene holds beside the sign-up flow, on a
// signed-out device whose clock reads June 2024. The loopback server is the
// content host: its font bundle is empty and its onboarding bundle has an
// English and a Thai congratulations picture.
class HeldPagesTest : public OnboardingFixture {
protected:
    // The order matters: clock, texts, bundles and their address are all set before OpenScene, so
    // that the pages never start with other values.
    HeldPagesTest() {
        // The year wheel counts back from the current year, so index 5 means 2019 only while the
        // clock reads 2024.
        engine::Clock::Set(DateTime(2024, 6, 15, 10, 0, 0, engine::DateTimeKind::Utc), engine::TimeSpan::Zero());
        // The two rows are appended to the table already there; a table with just the header is
        // the fallback. Their texts differ from their keys, so a label reading "MARCH" proves that
        // the lookup took place.
        auto table = engine::Files::ReadText(dataPath() / "Localization" / "English.csv");
        engine::Files::WriteText(dataPath() / "Localization" / "English.csv",
                                 table.value_or("key,en\r\n") + "March,MARCH\r\nDone,Finished\r\n");
        Host("font", {});
        Host("onboarding", {"English_Congrats1", "Thai_Congrats1"});
        // The files are read after both Host calls, as each call updates the manifest, and an
        // earlier copy would not list both bundles. They must exist here, since the result is
        // dereferenced unchecked.
        for (const char* file : {"bundles.json", "font.bundle", "onboarding.bundle"}) {
            auto bytes = engine::Files::ReadBytes(dataPath() / "host" / file);
            Answer("GET", std::string("/bundles/") + file, Reply(200, std::string(bytes->begin(), bytes->end())));
        }
        Setting("bundle_default_uri", server.BaseUrl() + "/bundles/");
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        Store(false, false, "");
        OpenScene();
    }

    // Packs a bundle of one small picture per name into the host folder.
    void Host(const std::string& bundle, const std::vector<std::string>& pictures) {
        // The readme gives the source folder a file even when no pictures are asked for, as with
        // the font bundle. The manifest is updated after packing because it describes the finished
        // bundle.
        const auto source = dataPath() / "src" / bundle;
        engine::Files::CreateFolder(source);
        engine::Files::WriteText(source / "readme.txt", bundle);
        for (const std::string& name : pictures) {
            engine::Texture2D texture(4, 4);
            const auto png = texture.EncodeToPNG();
            engine::Files::WriteBytes(source / (name + ".png"), png);
        }
        const auto out = dataPath() / "host" / (bundle + ".bundle");
        ASSERT_EQ(engine::BundlePacker::PackFolder(source, out), "");
        ASSERT_EQ(engine::BundlePacker::UpdateManifest(out), "");
    }
    // The click goes straight to the field's event trigger, as the month and year fields are
    // read-only and open the picker instead of taking text.
    static void Tap(engine::InputField* field) {
        engine::PointerEventData click(engine::EventSystem::current());
        field->GetComponent<engine::EventTrigger>()->OnPointerClick(click);
    }
    static void SetLanguage(const std::string& language) {
        Localization::LocalizationService::Instance()->Localization(language);
    }
    // The name counts only once the picture is drawn in opaque white. With no sprite, or with
    // another tint or alpha, the result is empty, so awaiting a name also waits until the cover is
    // visible.
    static std::string CoverName() {
        auto& cover = *PageOf<Onboarding::CongratsPage>().coverImg;
        return cover.sprite() && cover.color() == engine::Color(1, 1, 1, 1) ? cover.sprite()->name() : "";
    }
};

TEST_F(HeldPagesTest, TheAgePageShowsThePickedMonthAndYearAndKeepsTheDate) {
    auto& page = PageOf<Onboarding::AgePage>();
    page.Show();
    Step();
    EXPECT_TRUE(page.monthField->readOnly());
    EXPECT_TRUE(page.yearField->readOnly());
    Onboarding::DatePickerPanel& panel = *page.datePicker;
    ASSERT_FALSE(panel.gameObject()->activeSelf());

    Tap(page.monthUI.get());
    Step(20);
    ASSERT_TRUE(panel.gameObject()->activeSelf());
    EXPECT_EQ(panel.doneBtn->GetComponentInChildren<engine::Text>()->text(), "Finished");
    // The wheels count back from the top: March is three months up from the
    // bottom of the year, 2019 five years back from this one.
    panel.datePicker->monthSnapScript->SnapIndex(9, -1.0f, nullptr);
    panel.datePicker->yearSnapScript->SnapIndex(5, -1.0f, nullptr);
    // The picker has wheels for month and year only in this test, and the date it gives falls on
    // the first of the month. The wheels need time to settle, hence the wait before the click on
    // done.
    ASSERT_TRUE(Await([&] { return panel.datePicker->GetDate() == DateTime(2019, 3, 1); }, 300));
    Click(panel.doneBtn);
    EXPECT_EQ(page.monthField->text(), "MARCH");
    EXPECT_EQ(page.yearField->text(), "2019");
    EXPECT_EQ(page.BirthDate, DateTime(2019, 3, 1));
    EXPECT_TRUE(Await([&] { return !panel.gameObject()->activeSelf(); }, 60)) << "done closes the picker";

    // The background closes the picker as well, and reports nothing.
    Tap(page.yearUI.get());
    Step(20);
    ASSERT_TRUE(panel.gameObject()->activeSelf());
    EXPECT_TRUE(panel.anim->GetCurrentAnimatorStateInfo(0).IsName("Open")) << "the opening plays again";
    // The month wheel is moved away from March before the picker is dismissed. Had the background
    // reported a date, the field and the stored date checked below would no longer say March 2019.
    panel.datePicker->monthSnapScript->SnapIndex(0, -1.0f, nullptr);
    Step(60);
    Click(panel.blockBtn);
    EXPECT_TRUE(Await([&] { return !panel.gameObject()->activeSelf(); }, 60));
    EXPECT_EQ(page.monthField->text(), "MARCH");
    EXPECT_EQ(page.BirthDate, DateTime(2019, 3, 1));

    Click(page.nextButton);
    EXPECT_TRUE(Await([] { return PageOf<Onboarding::NamePage>().gameObject()->activeSelf(); }, 300));
}

TEST_F(HeldPagesTest, TheCongratulationsPictureFollowsTheLanguageWithTheEnglishOneForTheRest) {
    auto& page = PageOf<Onboarding::CongratsPage>();
    page.Show();
    ASSERT_TRUE(Await([] { return CoverName() == "English_Congrats1"; }));
    SetLanguage("Thai");
    ASSERT_TRUE(Await([] { return CoverName() == "Thai_Congrats1"; }));
    // The bundle has no Japanese picture. Coming from the Thai one, the cover must really change
    // back to English, so a picture that merely stayed put would fail.
    SetLanguage("Japanese");
    EXPECT_TRUE(Await([] { return CoverName() == "English_Congrats1"; }));

    Click(page.nextBtn);
    EXPECT_TRUE(Await([] { return PageOf<Onboarding::VideoPage>().gameObject()->activeSelf(); }, 300));
}

TEST_F(HeldPagesTest, TheConfettiLowersTheMusicUntilItEndsAndIsThenRemoved) {
    auto& page = PageOf<Onboarding::CongratsPage>();
    SoundManager& sound = *SoundManager::Instance();
    ASSERT_GT(sound.musicVolum(), 0.0f);
    page.Show();
    Step();
    ASSERT_NE(page.GetComponentInChildren<PaperShootCelebrate>(), nullptr);
    EXPECT_FLOAT_EQ(sound.GameMusicVolum(), SoundManager::kDuckedMusicVolume);
    // By the message below, 100 frames are 2 s, or 0.02 s a frame. The next 60 frames add 1.2 s,
    // so the confetti has to end between about 2 s and 3.2 s after it starts.
    Step(100);
    EXPECT_NE(page.GetComponentInChildren<PaperShootCelebrate>(), nullptr) << "still cheering after 2 s";
    Step(60);
    EXPECT_EQ(page.GetComponentInChildren<PaperShootCelebrate>(), nullptr);
    EXPECT_FLOAT_EQ(sound.GameMusicVolum(), 1.0f);
}

TEST_F(HeldPagesTest, TheLanguageButtonNamesTheLanguageWhileThePageIsEnabled) {
    auto& page = PageOf<Onboarding::MainPage>();
    // The true argument includes inactive objects in the search, which lets the label be read
    // while the page is hidden.
    const auto label = [&] { return page.languageBtn->GetComponentInChildren<engine::Text>(true)->text(); };
    page.Show();
    Step();
    EXPECT_EQ(label(), "English");
    SetLanguage("Thai");
    EXPECT_EQ(label(), "Thai");

    page.Hide();
    SetLanguage("Japanese");
    EXPECT_EQ(label(), "Thai") << "a disabled page does not follow";
    // No frame passes between Show and the check, so the label has to be refreshed by the enabling
    // itself and not by a later update.
    page.Show();
    EXPECT_EQ(label(), "Japanese") << "and shows the current one once enabled again";

    Step();
    Click(page.languageBtn);
    EXPECT_TRUE(page.languagePanel->gameObject()->activeSelf());
}

} // namespace
