#include "tests/tools/TextKeyScan.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// Its own namespace: the names at file scope differ from those of the texts' test in the unity build.
namespace tools_testing::sprite_names {
namespace {

using text_keys::KeyForm;
using text_keys::LiteralsIn;
using text_keys::Site;
using text_keys::Source;

const std::filesystem::path kSourceRoot = VORLEX_SOURCE_DIR;
const std::filesystem::path kBuiltAssets = VORLEX_ASSETS;
const std::filesystem::path kContent = STANDIN_CONTENT;

// The look-ups of a picture by name: the built-in resources, a bundle's entries, an atlas's sprites.
const KeyForm kResourceSprite{"Resources::Load<engine::Sprite>", 0};
const KeyForm kResourceTexture{"Resources::Load<engine::Texture2D>", 0};
const std::vector<KeyForm> kPictureForms = {
    kResourceSprite,  kResourceTexture, {"LoadAsset<engine::Sprite>", 0}, {"LoadAsset<engine::Texture2D>", 0},
    {"GetSprite", 0},
};

// A look-up whose name is no literal, accounted for: the names it can ask for (each
// literal of the matches, behind the prefix) and where they are: the built-in resources,
// or the bundle of the stand-in's content of that name. Without names: a look-up that
// no builder gives a name to, or one that takes no picture's name.
struct Reviewed {
    std::string path;
    std::string argument;
    std::vector<LiteralsIn> namesIn = {};
    std::string prefix = {};
    std::string bundle = {};
    std::vector<std::string> names = {}; // whole names made by counting, as they are
};

// A layer's ten digit pictures, UI/Digits/<layer>0 to 9.
std::vector<std::string> Digits(const std::string& layer) {
    std::vector<std::string> names;
    for (int digit = 0; digit < 10; ++digit) names.push_back("UI/Digits/" + layer + std::to_string(digit));
    return names;
}

// The countdown's four pictures, UI/Countdown/count0 (GO) to count3.
std::vector<std::string> Countdown() {
    return {"UI/Countdown/count0", "UI/Countdown/count1", "UI/Countdown/count2", "UI/Countdown/count3"};
}

const LiteralsIn kSceneNames{"backend/scenes/SceneName.h", R"(ENGINE_ENUM_NAMES\(SceneName,[^)]*\))"};
const LiteralsIn kAvatarNames{"account/Avatar.h", R"(ENGINE_ENUM_NAMES\(AvatarIcon,[^)]*\))"};
// The onboarding pages' pictures, by their suffixes (the welcome carousel counts 0..2).
const LiteralsIn kOnboardingSuffixes{"account/onboarding/CongratsPage.cpp", R"(Picture\(\*bundle, "[^"]*"\))"};

const std::vector<Reviewed> kReviewed = {
    // The loading screen's icon of each scene, and the avatars, in the built-in resources.
    {"backend/scenes/GraphicLoading.cpp", "\"IconScene/\" + sceneName", {kSceneNames}, "IconScene/"},
    {"account/Avatar.cpp", "\"Avatar/\" + engine::EnumName(avatarIcon)", {kAvatarNames}, "Avatar/"},
    // The onboarding bundle's pictures in English, which every language falls back to: the
    // congratulations page's and one a page of the welcome carousel (kWelcomePictures, 3).
    {"account/onboarding/PageLanguage.cpp",
     "\"English\" + suffix",
     {kOnboardingSuffixes},
     "English",
     "onboarding",
     {"English_Welcome0", "English_Welcome1", "English_Welcome2"}},
    {"account/onboarding/PageLanguage.cpp", "own"}, // the same in the child's language, when the bundle has it
    // The landing page's promotion of a bundle the content does not have: it stays hidden.
    {"account/welcome/LandingPage.cpp", "name"},
    // Atlases that no builder of the app sets, or that the scene builds from its own sprites.
    {"backend/scenes/SpriteAtlasScript.cpp", "sprite_name"},
    {"home/playground/PlaygroundContentManager.cpp", "name"},
    {"playroom/room/PlayRoomDataBase.cpp", "keyName"}, // the item icons' atlas, which no builder sets yet
    // A daily quest's icon, by the name of its achieve type, in the built-in resources.
    {"playroom/room/quests/DailyQuestItem.cpp",
     "IconPath(quest)",
     {{"playroom/world/QuestRecords.h", R"(ENGINE_NESTED_ENUM_NAMES\(Type,[^)]*\))"}},
     "Zerezore3V/IconQuest/"},
    {"activities/cards/match/CardLoader.cpp",
     "prefix + std::to_string(engine::Random::Range(0, atlas->spriteCount()) + 1)"},
    {"games/runner/runner/RunnerBase.cpp", "name"}, // the runners' theme atlases, made by their scenes
    // Not a picture's name: an avatar's number (the Avatar look-up above), a card's index.
    {"account/panels/SelectChild.cpp", "info->avatarIndex"},
    {"activities/conversation/tour/TalkingMessagePanel.cpp", "built"},
    {"activities/cards/match/ConnectNodeCorrect.cpp", ""},       // a card's own picture
    {"games/runner/runner/WordsManager.cpp", "item->image_uri"}, // a word's downloaded picture
    {"games/runner/runner/SpawnObject.cpp", "info->image_uri"},  // the older runner's word's picture
    // The arrow path game's pictures, each named whole in its scene; its items' downloaded
    // pictures, looked up by their addresses.
    {"games/maze/arrow_path/SequenceGameScene.cpp",
     "path",
     {{"games/maze/arrow_path/SequenceGameScene.cpp", R"("(Avatar|UI|Scenes/Games/SequenceGame)/[^"]*")"}}},
    {"games/maze/arrow_path/BoardPieces.cpp", "itemUri"},
    // The school ranking's icons of the first three ranks and its five backgrounds.
    {"school/WexaCanvas.cpp",
     "key",
     {},
     {},
     {},
     {"Wexa/Rank/rank_1", "Wexa/Rank/rank_2", "Wexa/Rank/rank_3", "Wexa/Rank/bg_1", "Wexa/Rank/bg_2", "Wexa/Rank/bg_3",
      "Wexa/Rank/bg_4", "Wexa/Rank/bg_5"}},
    // The flying game's counter: the three layers of each digit.
    {"activities/tracing/flying/FlyingGameScene.cpp", "\"UI/Digits/shadow\" + digit", {}, {}, {}, Digits("shadow")},
    {"activities/tracing/flying/FlyingGameScene.cpp", "\"UI/Digits/stroke\" + digit", {}, {}, {}, Digits("stroke")},
    {"activities/tracing/flying/FlyingGameScene.cpp", "\"UI/Digits/normal\" + digit", {}, {}, {}, Digits("normal")},
    // The countdown of the flying game and the whack-a-mole: GO, 1, 2 and 3.
    {"activities/tracing/flying/FlyingGameScene.cpp",
     "std::string(kCountdownFolder) + std::to_string(i)",
     {},
     {},
     {},
     Countdown()},
    {"activities/cards/whackamole/WhackAMoleScene.cpp",
     "std::string(kCountdownFolder) + std::to_string(i)",
     {},
     {},
     {},
     Countdown()},
    {"games/maze/arrow_path/SPUIGameManager.cpp", "manager->ItemInfo(round_)"},
    {"games/maze/arrow_path/SpPanels.cpp", "getItemUri"},
    // The rocket drive's pictures, each named whole in its scene; its words' downloaded pictures.
    {"games/runner/rocket_drive/RocketDriveScene.cpp",
     "kPictures + name",
     {{"games/runner/rocket_drive/RocketDriveScene.cpp", R"((File|Picture)\("[^"]*"\))"}},
     "Scenes/Games/RocketDrive/"},
    {"games/runner/rocket_drive/RDObjectBehaviour.cpp", "info_.image_uri"},
    // The runners' pictures, each named whole in their scenes and in the themes' and mascots' tables.
    {"games/runner/runner/RunnerSceneParts.cpp",
     "kPictures + file",
     {{"games/runner/runner/RunnerScene.cpp", R"((Picture|Obstacle)\("[^"]*")"},
      {"games/runner/runner/OlderRunnerScene.cpp", R"((Picture|BuildTrap)\("[^"]*")"},
      {"games/runner/runner/RunnerSceneParts.cpp", R"re("(City|Jungle|Space)[A-Za-z0-9]+"|"(Dovo|Pira|Frillo)")re"}},
     "Scenes/Games/Runner/"},
    // The shooting gallery's pictures, each named whole in its scene and the enemy's parts.
    {"games/runner/shooting_arrow/ShootingSceneParts.cpp",
     "path",
     {{"games/runner/shooting_arrow/ShootingArrowScene.cpp", R"("Scenes/Games/ShootingArrow/[^"]*")"},
      {"games/runner/shooting_arrow/ShootingSceneParts.cpp", R"("Scenes/Games/ShootingArrow/[^"]*")"}}},
    // The shop's and the jetpack game's pictures, each named whole in its scene; the jetpack's
    // words' downloaded pictures.
    {"games/maze/shop/ShopScene.cpp", "path", {{"games/maze/shop/ShopScene.cpp", R"("Scenes/Games/Shop/[^"]*")"}}},
    {"games/runner/jetpack/JetpackScene.cpp",
     "path",
     {{"games/runner/jetpack/JetpackScene.cpp", R"("Scenes/Games/JetPack/[^"]*")"}}},
    {"games/runner/jetpack/JetPackGameManager.cpp", "item.word"},
    {"games/runner/jetpack/JetpackObjects.cpp", "Info.word"},
    // The word walk's pictures, each named whole in its scene, its track and its board.
    {"games/quiz/word_walk/WordWalkScene.cpp",
     "path",
     {{"games/quiz/word_walk/WordWalkScene.cpp", R"("(Avatar|Scenes/Games/WordWalk)/[^"]*")"}}},
    {"games/quiz/word_walk/WordWalkTrack.cpp",
     "path",
     {{"games/quiz/word_walk/WordWalkTrack.cpp", R"("Scenes/Games/WordWalk/[^"]*")"}}},
    {"games/quiz/word_walk/WordWalkBoard.cpp",
     "path",
     {{"games/quiz/word_walk/WordWalkBoard.cpp", R"("Scenes/Games/WordWalk/[^"]*")"}}},
    {"games/quiz/word_walk/WordWalkRoom.cpp",
     "path",
     {{"games/quiz/word_walk/WordWalkRoom.cpp", R"("(Avatar|Scenes/Games/WordWalk)/[^"]*")"}}},
    // The quiz-to-goal race's pictures, each named whole in its scene.
    {"games/quiz/quiz_to_goal/QuizToGoalScene.cpp",
     "path",
     {{"games/quiz/quiz_to_goal/QuizToGoalScene.cpp", R"("(Avatar|Scenes/Games/QuizToGoal)/[^"]*")"}}},
    // The kitchen's pictures, each named whole in its scene.
    {"games/maze/cooking/CookingScene.cpp",
     "path",
     {{"games/maze/cooking/CookingScene.cpp", R"("(UI|Scenes/Games/CookingGame)/[^"]*")"}}},
    // The storybooks' pictures, each named whole in the library's scene and templates.
    {"stories/books/BookTemplates.cpp",
     "\"Scenes/Books/\" + name",
     {{"stories/books/BookTemplates.cpp", R"(Picture\("[^"]*"\))"},
      {"stories/books/BookScene.cpp", R"(Picture\("[^"]*"\))"}},
     "Scenes/Books/"},
    // The playroom display's icons, each named whole where it is built, and the faces of the
    // room's four characters.
    {"playroom/room/InterfaceControlTemplate.cpp",
     "sprite",
     {{"playroom/room/InterfaceControlTemplate.cpp", R"("UI/Icons/[^"]*")"}}},
    {"playroom/room/InterfaceControlTemplate.cpp",
     "std::string(\"Avatar/\") + name",
     {{"playroom/room/InterfaceControlTemplate.cpp", R"re("(Pira|Dovo|Frillo|Ombly)")re"}},
     "Avatar/"},
    // The item bar's pictures, each named whole where it is built.
    {"playroom/room/ItemProgressionTemplate.cpp",
     "sprite",
     {{"playroom/room/ItemProgressionTemplate.cpp", R"("UI/[^"]*")"}}},
    {"playroom/room/InterfaceControlTemplate.cpp",
     "kNeedIcons[need]",
     {{"playroom/room/InterfaceControlTemplate.cpp", R"("Playroom/Needs/[a-z]+")"}}},
    // The playroom's quest panels' pictures, each named whole where the panels are built.
    {"playroom/room/quests/QuestPanels.cpp",
     "name",
     {{"playroom/room/quests/QuestPanels.cpp", R"("UI/(Icons|Panels)/[^"]*"|"UI/Button")"}}},
    // The shop's item icons, by the lowercase picture of each item code, and the foods' pictures.
    {"playroom/room/shop/ShopInterface.cpp",
     "std::string(kIconFolder) + picture",
     {{"playroom/room/shop/ShopInterface.cpp", R"re("[a-z]+"\})re"}},
     "Playroom/Items/"},
    {"playroom/room/shop/ItemTemplates.cpp",
     "std::string(kIcons) + look.code",
     {{"playroom/room/shop/ItemTemplates.cpp", R"(const char\* food : \{[^}]*\})"}},
     "Playroom/Items/"},
    // The 3D playroom's backgrounds, one picture a name; the thumbnails are their copies in an
    // atlas of the room's own.
    {"playroom/room/backgrounds/RoomBackgrounds.cpp",
     "kPictures + name",
     {{"playroom/room/backgrounds/RoomBackgrounds.h", R"(kNames\[\] = \{[^}]*\})"}},
     "Playroom/Backgrounds/"},
    {"playroom/room/backgrounds/PlayRoomSetupBG.cpp", "keyName"},
    // The flat playroom's pictures: the items' table and the character's.
    {"playroom/room/flat/FlatPlayroom.cpp",
     "picture",
     {{"playroom/room/flat/FlatPlayroom.cpp", R"re("(Playroom|Avatar)/[A-Za-z/]+")re"}}},
};

class SpriteNames : public testing::Test {
protected:
    SpriteNames() {
        sources = text_keys::ReadSourceTree(kSourceRoot);
        for (const Source& source : sources) code[source.path] = text_keys::WithoutComments(source.text);
        code["examples/content/README.md"] =
            engine::Files::ReadText(kSourceRoot / "examples/content/README.md").value_or("");
        engine::Resources::SetRoot(kBuiltAssets);
    }
    ~SpriteNames() override { engine::Resources::SetRoot(previousRoot); }

    const std::filesystem::path previousRoot = engine::Resources::Root();

    std::vector<Source> sources;
    std::map<std::string, std::string> code;
};

// Every picture the code asks for by name has one of ours where the look-up finds it: a
// literal name of the built-in resources among the pictures the build makes, and each
// name a reviewed look-up can ask for in the resources or its bundle. A look-up of a new
// name that is no literal fails until it is accounted for above.
TEST_F(SpriteNames, EveryPictureTheCodeNamesIsMadeByTheBuild) {
    const auto scan = text_keys::Scan(sources, kPictureForms);
    std::size_t found = 0;
    std::set<const Reviewed*> used;
    auto account = [&](const Site& site) {
        const Reviewed* reviewed = text_keys::ReviewOf(kReviewed, site);
        if (reviewed) used.insert(reviewed);
        else ADD_FAILURE() << "a look-up of a picture not accounted for: " << text_keys::Where(site);
    };
    auto ofResources = [](const Site& site) {
        return site.form == kResourceSprite.name || site.form == kResourceTexture.name;
    };
    // A literal is a whole name only for the resources: for a bundle or an atlas it may be a part of one.
    for (const Site& site : scan.sites)
        if (!ofResources(site)) account(site);
    for (const Site& site : scan.unresolved)
        if (ofResources(site)) account(site);
    for (const auto& [name, site] : scan.keys) {
        if (!ofResources(site)) continue;
        const auto file = engine::Resources::Find(name);
        EXPECT_TRUE(file && file->extension() == ".png") << "no picture " << name << " for " << text_keys::Where(site);
        ++found;
    }
    for (const Reviewed& reviewed : kReviewed) {
        EXPECT_TRUE(used.contains(&reviewed))
            << "no such look-up any more: " << reviewed.path << " " << reviewed.argument;
        std::set<std::string> names(reviewed.names.begin(), reviewed.names.end());
        for (const LiteralsIn& in : reviewed.namesIn) {
            const std::vector<std::string> literals = text_keys::LiteralsMatching(code, in);
            EXPECT_FALSE(literals.empty()) << "no names in " << in.path << " for " << reviewed.path;
            for (const std::string& literal : literals) names.insert(reviewed.prefix + literal);
        }
        std::shared_ptr<engine::AssetBundle> bundle;
        if (!reviewed.bundle.empty()) {
            bundle = engine::AssetBundle::LoadFromFile(kContent / "bundles" / (reviewed.bundle + ".bundle"));
            ASSERT_TRUE(bundle) << reviewed.bundle;
        }
        for (const std::string& name : names) {
            if (bundle)
                EXPECT_TRUE(bundle->Contains(name)) << "no picture " << name << " in bundle " << reviewed.bundle;
            else EXPECT_TRUE(engine::Resources::Find(name)) << "no picture " << name << " for " << reviewed.path;
            ++found;
        }
        if (bundle) bundle->Unload(true);
    }
    EXPECT_GT(found, 70u); // the scenes' icons and the avatars at least
}

} // namespace
} // namespace tools_testing::sprite_names
