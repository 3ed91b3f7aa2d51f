/*
 * Plays mini-chat content against served media and simulated speech results. The constructor sets
 * up texts, dialog, mascot and player in that order, and Play then parses the JSON and hands it to
 * the player. Progress is read mostly from the log: listens() and Played() count and parse lines
 * written during play, so they depend on the exact wording of those messages. Answer uses that
 * count to give one speech result for each time the player listens. Counters for start, finish and
 * exit show how far a chat came.
 */
#include "tests/activities/conversation/MinichatFixture.h"

#include "activities/conversation/minichat/MiniChatScene.h"
#include "learning/AnimationController.h"
#include "tests/support/SceneBuilders.h"
#include "tests/support/TestFiles.h"

#include "speech/recognition/SttManager.h"

#include "backend/localization/LocalizationService.h"
#include "backend/net/ValidateData.h"
#include "foundation/files/WavFile.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/DialogTemplate.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace minichat_testing {

MinichatFixture::MinichatFixture() {
    // "missing" is tested first, so missing.mp3 gives a 404 and not a tune. Names ending in
    // neither .mp3 nor .wav get a picture.
    server.OnRegex("GET", "/media/.*", [](const testing_support::RecordedRequest& request) {
        if (request.path.find("missing") != std::string::npos) return testing_support::Reply(404, "gone");
        if (request.path.ends_with(".mp3")) return testing_support::Reply(200, Tune());
        return testing_support::Reply(200, request.path.ends_with(".wav") ? Wav() : Png());
    });
    AnswerTheRest();
    Net();
    // ExpectRefused relies on these two texts: the dialog's header must read "Content" and its
    // button "Back".
    LocalTexts("System,Content\r\nOK,Back\r\n", server.BaseUrl() + "/content/");
    Localization::LocalizationService::Instance();
    engine::GameObject::Create("Dialog")->AddComponent<VorlexDialog>()->dialogObj =
        VorlexService::RegisterDialogTemplate();
    ValidateData::loadScene = [this](SceneName scene, engine::LoadSceneMode) {
        scenes.push_back(engine::EnumName(scene));
    };
    MiniChatScene::RegisterTemplates();
    MiniChatScene::BuildMascotModels();
    sound = testing_support::MakeObject("SoundManager")->AddComponent<SoundManager>();
    mascot =
        testing_support::MakeObject("AnimationController")->AddComponent<CharacterAnimation::AnimationController>();
    // Slot n stands at x = n, from 0 to 8, so a position tells which slot it belongs to.
    for (int slot = 0; slot < 9; ++slot) {
        engine::GameObject* anchor =
            engine::GameObject::CreateWith<engine::RectTransform>("Slot" + std::to_string(slot));
        anchor->transform()->position({static_cast<float>(slot), 0.0f, 0.0f});
        mascot->characterPosition.push_back(anchor->GetComponent<engine::RectTransform>());
    }
    engine::GameObject* background = engine::GameObject::CreateWith<engine::RectTransform>("Background");
    player = testing_support::MakeObject("MiniChat")->AddComponent<MinichatManager>();
    player->Background = background->AddComponent<engine::Image>();
    player->AnimController = mascot;
    player->OnGameStart.Add([this] { ++started; });
    player->OnGameFinish.Add([this] { ++finished; });
    player->OnGameExit.Add([this] { ++exited; });
}

std::string MinichatFixture::Media(const std::string& name) const { return server.BaseUrl() + "/media/" + name; }

void MinichatFixture::Play(std::string json) {
    // Each @ becomes the media address with its final slash, so "@cat.png" points at
    // /media/cat.png on the server. Content therefore cannot hold a literal @, and the loop ends
    // because the address contains none.
    for (std::size_t at; (at = json.find('@')) != std::string::npos;) json.replace(at, 1, Media(""));
    auto data = engine::JsonUtility::FromJson<MinichatContentData::MiniChatData>(json);
    ASSERT_TRUE(data) << data.error();
    player->Init(std::move(*data));
}

// Waits until the player has listened more often than it was answered. After two answers, that
// means a third listening. On a time-out it returns false and leaves answered as it was, so the
// count stays in step.
bool MinichatFixture::Answer(const std::vector<std::pair<std::string, double>>& scores) {
    if (!Await([&] { return listens() > answered; })) return false;
    ++answered;
    SttManager::VerificationResponse response;
    for (const auto& [text, score] : scores) {
        SttManager::WordResult result;
        result.category = text;
        result.hypothesis_score = score;
        response.results.push_back(result);
    }
    // The scores are placed in the manager before OnSpeakFinish, whose own argument is empty.
    SttManager::Instance()->_responseData = response;
    player->OnSpeakFinish({});
    return true;
}

// Counts log lines by their opening words. If that message changes, the count stays 0 and Answer
// times out.
int MinichatFixture::listens() const {
    return static_cast<int>(std::ranges::count_if(
        log.Entries(), [](const engine::LogEntry& e) { return e.message.starts_with("Answer set : "); }));
}

std::vector<std::string> MinichatFixture::Keys(const MinichatManager::NodeTable& table) {
    std::vector<std::string> names;
    for (const auto& [name, node] : table) names.push_back(name);
    return names;
}

// Counts requests by exact path, so a test can tell whether a file was fetched again.
std::size_t MinichatFixture::Fetches(const std::string& name) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == "/media/" + name;
    return count;
}

std::vector<std::string> MinichatFixture::Played() const {
    std::vector<std::string> names;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (!entry.message.starts_with("PlayNode : ")) continue;
        // The prefix "PlayNode : " is 11 characters long, and the rest of the line is the node as
        // JSON. One that does not parse is kept as "null", so the number of entries still equals
        // the number of plays.
        auto node = engine::JsonUtility::FromJson<MinichatContentData::Node>(entry.message.substr(11));
        names.push_back(node ? node->node_name : "null");
    }
    return names;
}

// Covers the whole refusal: the dialog appears with the message, no node was played and, after the
// button, the app heads for newLearningPath alone.
void MinichatFixture::ExpectRefused(const std::string& message) {
    VorlexService::DialogHandleUI* view = VorlexDialog::Dialog();
    ASSERT_TRUE(view);
    ASSERT_TRUE(Await([&] { return view->GetComponent<engine::CanvasGroup>()->blocksRaycasts(); }));
    EXPECT_EQ(view->contentText->text(), message + "\n> Fix on Web Tools");
    EXPECT_EQ(view->hearderText->text(), "Content");
    EXPECT_EQ(view->positiveBtn->GetComponentInChildren<engine::Text>()->text(), "Back");
    EXPECT_THAT(Played(), ::testing::IsEmpty());
    // The counters only go up, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(started + finished + exited, 0);
    Step(20); // the box has popped in
    view->positiveBtn->onClick().Invoke();
    Step(20);
    EXPECT_EQ(scenes, std::vector<std::string>{"newLearningPath"});
}

std::string MinichatFixture::Png() {
    engine::Texture2D texture(8, 4);
    const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

std::string MinichatFixture::Wav() {
    // 4000 samples on one channel at 8000 Hz make half a second of sound.
    auto clip = engine::AudioClip::Create("word", 4000, 1, 8000, false);
    const std::vector<std::uint8_t> bytes = Quor::Services::EncodeWav(*clip);
    return std::string(bytes.begin(), bytes.end());
}

// Opened as binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string.
std::string MinichatFixture::Tune() {
    std::ifstream file(testing_support::TestFile("activities/conversation/data/tune.mp3"), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace minichat_testing
