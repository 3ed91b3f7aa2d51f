#pragma once
#include "liveclass/control/PanelBehaviour.h"

#include "seams/liveclass/LiveClassRecords.h"

#include "foundation/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace LiveClass {

class LiveClassRoom;

// The live-class scene's controller: the lobby at the start, the classroom with its waiting
// screen, download and join when a class is joined, and back to the lobby when it is left.
class LiveControl : public Singleton<LiveControl> {
public:
    // The waiting screen: its video, the download progress and the countdown to the start.
    struct ProgressBar {
        engine::Ref<engine::GameObject> target;
        engine::Ref<engine::Image> fillImg;
        engine::Ref<engine::Text> percentTxt;
        engine::Ref<engine::Text> messageTxt;
        engine::Ref<engine::MediaPlayer> media;
        std::string streamingUrl;

        // Shows the screen playing `streamingUrl`, the remote configuration's waiting video when
        // that is empty, else the build's default one; false hides it and closes the video.
        void Active(bool isActive);
        void SetTextDisplay(const std::string& start_time);
        void OnDownloadProgress(const std::string& msg, float proc);
        void SetLink(const std::string& url) { streamingUrl = url; }
    };

    engine::Ref<PanelBehaviour> lobby;    // set in the scene
    engine::Ref<LiveClassRoom> classRoom; // set in the scene
    ProgressBar progress;
    bool streamingMode = false;

    void BackSetup();
    void JoinClass(const std::string& class_code);
    void JoinClass(ClassRoom dataClassRoom);
    void LeaveRoom();
    void ActiveLoadProgressbar(bool isActive, const std::string& streamingURL);
    void LoadProgressDisplay(const std::string& start_time) { progress.SetTextDisplay(start_time); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Joined(bool connected);
};

} // namespace LiveClass
