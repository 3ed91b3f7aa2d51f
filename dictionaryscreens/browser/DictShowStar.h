#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

// The star row of a result: 81 and above three stars, 51 two, 21 one, else
// none, with a cheer for the band and one star after another.
class DictShowStar : public engine::MonoBehaviour {
public:
    static constexpr float kWaitPerStar = 0.5f;

    // Set in the scene.
    std::vector<engine::Ref<engine::Image>> slotStar;
    std::vector<engine::Ref<engine::Image>> emtryStar;
    std::shared_ptr<engine::AudioClip> starSound;
    std::shared_ptr<engine::AudioClip> clipResultStar;
    std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip>>> cheerUp; // "Level3", ..., "TryAgain"
    float waitPerstar = kWaitPerStar;

    // The stars and the cheer key of a percent.
    static int StarsOf(int percent);
    static std::string CheerKeyOf(int percent);

    void ResetStar();
    void PlayStarSoundResult();
    void PlayerGetStar(int percent);
    void SetStar(bool isCheck);
    engine::IEnumerator RunStar(int count);

    int StarsShown() const;

private:
    void Play(const std::shared_ptr<engine::AudioClip>& clip) const;
};
