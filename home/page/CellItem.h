#pragma once
#include "learning/HomeCellData.h"
#include "learning/download/VideoDownloader.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <string>

namespace engine {
class Animator;
class AspectRatioFitter;
class GameObject;
class RawImage;
} // namespace engine

// One tappable tile of the home page: shows a home cell's picture, marks a
// played cell (with a pass animation on the cell just played) and on a tap
// makes the cell the active one and starts it, downloading the group's
// missing lesson videos first.
class CellItem : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    CellItem();

    // Set on the tile's template.
    engine::Ref<engine::GameObject> iconPass;
    engine::Ref<engine::Animator> m_Animator;
    // When not set, the raw image of the first child and its fitter.
    engine::Ref<engine::RawImage> img;
    engine::Ref<engine::AspectRatioFitter> aspectRatio;

    HomeCellData cellData;

    virtual void Setup(const HomeCellData& data);
    virtual void OnClick();

    // Releases the tile's picture.
    void RemoveTexture();
    // Starts the cell's activity; an unlinked cell only plays a sound.
    void ProcessHomeLp();
    // Hands the videos to the downloader and opens the game played while they download.
    void DownloadVideo(const VideoDownloader::VideoLinks& videos);

    // Called by the tile's animation clips.
    void PlaySmoke();
    void HideAnimateEnd();
    void ShowAnimateEnd();

protected:
    void OnEnable() override;
    void OnDestroy() override;

    // The steps every tile's Setup takes: keep the cell and wire the button to
    // the virtual OnClick; release the old picture and load the cell's; join
    // the group animation and show unless it is playing in.
    void BindTile(const HomeCellData& data);
    void LoadPicture(bool dimUnlinked);
    void JoinGroupAnimation();

private:
    void ShowPassMark();
    bool hasCell_ = false;
};
