#pragma once
#include "learning/UnitInfo.h"

#include "engine/core/MonoBehaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The home page's one-click button: one tap fetches a short activity that the
// server picks for the child, downloads its first game's videos and opens
// that game. It also moves the one-click activity on from game to game.
class OneClickHandle : public engine::MonoBehaviour {
public:
    // Test inputs of a build: a lesson id to ask for, or an answer to use.
    bool isDebug = true;
    std::string debugLessonId;
    std::string debugData;

    void OnClick();
    void ProcessJson(const std::string& json);
    // The addresses of a game's videos that are downloaded rather than streamed.
    static std::vector<std::string> GetAvaliableGameVideoLinks(const std::optional<GameData>& gameData);
    void ProcessActivity(const ActivityInfo& activity);
    // After a game of the one-click activity: true when it has no further
    // game; otherwise moves on, calls callback(the next game plays in the
    // video-lesson scene) and answers false.
    static bool AdvanceActivity(const std::function<void(bool)>& callback);

protected:
    void Start() override;
};
