#pragma once
#include "activities/conversation/minichat/MiniChatScene.h"
#include "activities/conversation/minichat/MinichatManager.h"
#include "activities/records/MinichatCharacter.h"
#include "learning/AnimationController.h"
#include "tests/backend/RequestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"
#include "tests/support/TestFiles.h"

#include "speech/recognition/SttManager.h"

#include "foundation/files/WavFile.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace minichat_testing {

// The mini-chat player in a scene of its own with a mascot controller (nine
// slots at x = 0 … 8, the game's mascots and models), a background image and a
// sound manager, against the loopback server: pictures (".png"), sounds
// (".wav") and music (".mp3", a committed half-second tune) under /media/ are
// made on request, and a path with "missing" in it answers 404. The player's
// three events are counted.
class MinichatFixture : public backend_testing::RequestFixture {
protected:
    MinichatFixture() {
        server.OnRegex("GET", "/media/.*", [](const testing_support::RecordedRequest& request) {
            if (request.path.find("missing") != std::string::npos) return testing_support::Reply(404, "gone");
            if (request.path.ends_with(".mp3")) return testing_support::Reply(200, Tune());
            return testing_support::Reply(200, request.path.ends_with(".wav") ? Wav() : Png());
        });
        AnswerTheRest();
        Net();
        MiniChatScene::RegisterTemplates();
        MiniChatScene::BuildMascotModels();
        sound = testing_support::MakeObject("SoundManager")->AddComponent<SoundManager>();
        mascot =
            testing_support::MakeObject("AnimationController")->AddComponent<CharacterAnimation::AnimationController>();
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

    // The address of a medium of the loopback server.
    std::string Media(const std::string& name) const { return server.BaseUrl() + "/media/" + name; }

    // Reads the mini-chat, "@" standing for the media folder's address, and starts it.
    void Play(std::string json) {
        for (std::size_t at; (at = json.find('@')) != std::string::npos;) json.replace(at, 1, Media(""));
        auto data = engine::JsonUtility::FromJson<MinichatContentData::MiniChatData>(json);
        ASSERT_TRUE(data) << data.error();
        player->Init(*data);
    }

    // Once the microphone listens: the recognition scores each answer text, and
    // the speak button reports the end of the recording.
    bool Answer(const std::vector<std::pair<std::string, double>>& scores) {
        if (!Await([&] { return listens() > answered; })) return false;
        ++answered;
        SttManager::VerificationResponse response;
        for (const auto& [text, score] : scores) {
            SttManager::WordResult result;
            result.category = text;
            result.hypothesis_score = score;
            response.results.push_back(result);
        }
        SttManager::Instance()->_responseData = response;
        player->OnSpeakFinish({});
        return true;
    }
    int listens() const {
        return static_cast<int>(std::ranges::count_if(
            log.Entries(), [](const engine::LogEntry& e) { return e.message.starts_with("Answer set : "); }));
    }

    // The names a node table holds, in filing order.
    static std::vector<std::string> Keys(const MinichatManager::NodeTable& table) {
        std::vector<std::string> names;
        for (const auto& [name, node] : table) names.push_back(name);
        return names;
    }

    // How often the server was asked for the medium.
    std::size_t Fetches(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == "/media/" + name;
        return count;
    }

    // The names of the nodes played so far, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (!entry.message.starts_with("PlayNode : ")) continue;
            auto node = engine::JsonUtility::FromJson<MinichatContentData::Node>(entry.message.substr(11));
            names.push_back(node ? node->node_name : "null");
        }
        return names;
    }

    static std::string Png() {
        engine::Texture2D texture(8, 4);
        const std::vector<std::uint8_t> bytes = texture.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string Wav() {
        auto clip = engine::AudioClip::Create("word", 4000, 1, 8000, false);
        const std::vector<std::uint8_t> bytes = Quor::Services::EncodeWav(*clip);
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string Tune() {
        std::ifstream file(testing_support::TestFile("activities/conversation/data/tune.mp3"), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    testing_support::LogCapture log;
    SoundManager* sound = nullptr;
    CharacterAnimation::AnimationController* mascot = nullptr;
    MinichatManager* player = nullptr;
    int started = 0, finished = 0, exited = 0, answered = 0;
};

} // namespace minichat_testing
