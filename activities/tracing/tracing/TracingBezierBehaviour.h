#pragma once
#include "activities/tracing/tracing/BezierTracingGameData.h"
#include "activities/tracing/tracing/TracingFlow.h"

#include "seams/activities/TapSpriteSheet.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
class Image;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
} // namespace engine
class BezierDrawer;
class BezierHandDraw;
class SpriteRendererAnimate;

// The curve tracing game: it takes the game's letters by its sub_id_list and
// plays them one after another: the path drawn over the guide picture, the
// question spoken, the lines traced by dragging, the finish picture and
// sound; after the last letter the guide celebrates and the lesson moves on.
class TracingBezierBehaviour : public TracingFlow<BezierTracingAphabet> {
public:
    // The scene's background picture and its glow, found by these names where the fields are not set.
    static constexpr const char* kBackground = "Background";
    static constexpr const char* kBackgroundGlow = "BackgroundAnimation";

    // One letter as the game plays it; its lines are kept as JSON text.
    struct TracingBezierGameData {
        std::string Word;
        std::string SimpleImage;
        std::string background_uri;
        std::string lineDot;
        std::string tts_message;
        std::string voice_name;
        std::string question_uri;
        std::string node_sound_uri;
        std::string finish_image_uri;
        bool disable_img_on_finish = false;
        bool is_sprite_sheet = false;
        TapSpriteSheet sprite_sheet_data;
        std::string finish_tts_message;
        std::string finish_voice_name;
        std::string finish_audio_uri;
        std::string bgm_uri;
        bool is_popup = false;
        std::string line_bg_color;
        std::int32_t line_bg_size = 0;
        std::string line_color;
        std::int32_t line_size = 0;
        std::string type;

        static TracingBezierGameData From(const BezierTracingAphabet& blueprint);
    };

    // Scene values.
    std::shared_ptr<engine::AudioClip> soundWin; // the sound table's "Celebrate" when not set
    engine::Ref<BezierDrawer> drawer;
    engine::Ref<BezierHandDraw> handDraw; // the scene's when not set
    std::shared_ptr<engine::Sprite> sprDefault;
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::GameObject> setBgAni;
    engine::Ref<engine::SpriteRenderer> finishImg;      // "FinishImage" when not set
    engine::Ref<engine::ParticleSystem> finishParticle; // "FinishParticle" when not set
    engine::Ref<engine::SpriteRenderer> GuideImage;     // "ImgHolder" when not set
    engine::Ref<SpriteRendererAnimate> spriteAdv;

    // State.
    bool isQuestionReady = false;
    bool isImageReady = false;
    bool isLoadBgmEnd = false;
    bool isEndSpeakStart = false;
    int countRound = 0;
    std::vector<TracingBezierGameData> gameDataTB;
    int countNode = 0;

    bool isGameReady() const { return isQuestionReady && isImageReady && isLoadBgmEnd; }

    void StartActivity(bool) override {}

    void PlaySubGame();
    void LoadImg();
    void CheckBGM(const std::string& address, std::function<void()> callback);
    engine::IEnumerator StartDraw();
    engine::IEnumerator WaitforGameReady(std::function<void()> callback);
    void OnCompleteRound();
    engine::IEnumerator FinishDrawed(TracingBezierGameData letter, std::function<void()> callback);
    void NodeLine();
    void NodePathSound();

protected:
    void Prepare() override;
    Checked Letters(const std::string& reply, const GameData& game) const override;
    void Play(std::vector<BezierTracingAphabet> letters) override;
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;

private:
    const TracingBezierGameData& Letter() const { return gameDataTB[static_cast<std::size_t>(countRound)]; }
    void LoadSounds(const std::vector<std::string>& sounds);
    void ShowFinishPicture(const std::shared_ptr<engine::Sprite>& sprite, const TracingBezierGameData& letter);
    std::shared_ptr<engine::AudioClip> RecordedClip(const std::string& address) const;

    engine::ListenerId finishListener = 0;
};
