#pragma once
#include "activities/dictionary/DicGamify_JsonData.h"

#include "activities/frame/GameActivity.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Image;
class Text;
} // namespace engine
class SttButton;

namespace DicGamify {

// The word-card game of a lesson: fetches the activity's sets, records the words
// they teach, then, over the first set's background and music and after its
// introduction, shows each card in turn (its picture and word, its sound) and
// gives the child one try of the speak button for it. After the last card it
// raises OnEventCompleted. A swipe game held in its template ends the activity
// when the swipe game ends.
class DicGamifyManager : public ActivityFrame::GameActivity<DicGamify_JsonData> {
public:
    engine::Event<> OnEventCompleted;
    engine::Ref<SttButton> sttButton;           // set in the scene
    engine::Ref<engine::Image> cardImage;       // set in the scene
    engine::Ref<engine::Text> cardText;         // set in the scene
    engine::Ref<engine::Image> backgroundImage; // set in the scene

    std::shared_ptr<engine::AudioClip> BGM; // the play's music, once it has come

    std::vector<DicGamify_CardObj> cardObjs; // the cards of the sets, in play order
    std::int32_t cardIndex = -1;             // the card shown, -1 before the first

protected:
    void Prepare() override;
    void Play(std::vector<DicGamify_JsonData> sets) override;
    // The swipe game's end always celebrates.
    bool CelebratesEnd() const override { return true; }
    void OnEnd() override;

private:
    // A new play: no card, wait or download of the one before goes on.
    void Restart();
    void ListenToSwipeGame();
    void Download();
    // The first set's music, introduction and background: each is optional, and one
    // that does not come lets the play go on without it.
    void DownloadSetMedia(std::uint32_t play);
    void Begin();
    // Whether a download or request of the play numbered `play` still belongs to the current play.
    bool Current(std::uint32_t play) const { return play == play_; }
    void Fail(const std::string& what);
    void ShowCard(std::size_t index);
    void OfferSpeaking();
    void Spoken();

    std::uint32_t play_ = 0; // counts the plays started
    std::vector<std::string> pictureLinks_;
    std::vector<std::shared_ptr<engine::AudioClip>> clips_;
    std::string bgmLink_, introLink_, backgroundLink_;
    std::shared_ptr<engine::AudioClip> intro_;
    std::function<void()> answered_;
    bool failed_ = false;
    bool swipeHeard_ = false;
    bool spokenHeard_ = false;
};

} // namespace DicGamify
