#pragma once
#include "backend/localization/KMFontData.h"
#include "learning/video/SubControlTxt.h"
#include "learning/video/SubTitleMenuDisplay.h"
#include "learning/video/SubTitleStage.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/media/components/PlaylistMediaPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The scene's subtitle panel: the line of a sound subtitle while its sound
// plays, the timed lines of a lesson video's subtitle track, the subtitle
// setting with its on and off buttons, and the fonts of the subtitle language.
class SubTitleManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kStageKey = "sub_title_stage";

    // The first manager created; empty when the scene has none.
    static SubTitleManager* Instance() { return instance.get(); }
    // The stored subtitle setting (off until chosen); storing saves at once.
    static SubTitleStage Stage();
    static void Stage(SubTitleStage stage);

    // Set in the scene.
    engine::Ref<engine::Button> subtitleButton;  // opens the language menu
    engine::Ref<SubTitle::MenuDisplay> menu;     // one toggle per subtitle setting
    engine::Ref<engine::Text> subTxt;
    engine::Ref<SubControlTxt> subControlTxt; // passes the video player's cues to the line
    engine::TextAnchor textAlignment = engine::TextAnchor::LowerCenter;
    engine::Ref<engine::GameObject> objSubTitlePanel;
    // On (normal, pressed), then off (normal, pressed).
    std::array<std::shared_ptr<engine::Sprite>, 4> buttonState{};
    engine::Ref<engine::GameObject> groupBtn;
    engine::Ref<engine::Button> btnOn;
    engine::Ref<engine::Button> btnOff;

    engine::Ref<engine::PlaylistMediaPlayer> playlist;
    std::string _videoPath;
    bool isInit = false;
    std::shared_ptr<Localization::KMFontData> mFontData;
    engine::Event<> OnSubTitleChange;

    // Shows a whole text (the panel only while subtitles are on), then passes
    // it to the callback. `time` other than -1 keeps the same behaviour.
    void StartSubTitle(const std::string& subKey_String, std::function<void(std::string)> callbacksubTranslate,
                       float time);
    void EndSub();
    void HideSubtitleButton();
    // Before a clip starts: gives the player about to play the clip's
    // subtitle track (or none), then calls back.
    void AssignSubtitleVideo(const std::string& video_path, std::function<void()> callback);
    // After a language change: reloads the track of the running clip.
    void AssignSubtitleVideo();
    // The language menu's choice; choosing the current setting changes nothing.
    void OnValueChanged(SubTitleStage stage);
    void SubtitleOn() { OnValueChanged(SubTitleStage::Eng); }
    void SubtitleOff() { OnValueChanged(SubTitleStage::None); }
    void SetupSubtitle();
    void SetupSubtitle(SubTitleStage stage);

    const std::string& SubTitleLanguage() const { return subTitleLanguage; }
    void SubTitleLanguage(const std::string& value);
    std::shared_ptr<engine::Font> GetFontByType(Localization::FontType type);
    engine::GameObject* GroupButton() const { return groupBtn.get(); }

    void Init();

protected:
    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    // Shows the stage on the panel and the button, and for a language stage
    // asks for the video subtitles in that language.
    void ApplyStage(SubTitleStage stage);
    void ShowPanel(bool show);
    void ButtonLook(SubTitleStage stage);
    void LoadTrack(engine::MediaPlayer* player, const std::string& videoPath);

    static inline engine::Ref<SubTitleManager> instance;
    std::string subTitleLanguage = "English";
    std::uint64_t trackNumber = 0;
};
