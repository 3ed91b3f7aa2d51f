/*
 * Turns one home cell into a tappable tile and carries a tap on to a download or an activity.
 * Setup releases the previous picture, stores the new cell, loads its picture and enters the group
 * animation, while HomeDataCenter's record of played cells decides the pass mark. A tap stores the
 * active cell in HomeDataCenter, then either registers missing videos or goes on to the activity.
 * The group animation is looked up afresh at each use and may be absent.
 */
#include "home/page/CellItem.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UIExtension.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/TextColor.h"
#include "home/newhome/CellGroupAnimateController.h"
#include "home/scene/GameManager.h"
#include "foundation/utility/Tween.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"
#include "learning/download/UIWaitLoadVideo.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"

namespace {

// The scene's cell-group animation, when it has one.
CellGroupAnimateController* Group() { return engine::Object::FindObjectOfType<CellGroupAnimateController>(true); }

// Without a group this is false, so a tile in such a scene triggers its own SHOW.
bool PlayingIn() {
    CellGroupAnimateController* group = Group();
    return group && group->playInAnim();
}

} // namespace

// The strings are the event names that the animation clips must use to reach these methods.
CellItem::CellItem() {
    RegisterAnimationEvent("PlaySmoke", [this] { PlaySmoke(); });
    RegisterAnimationEvent("HideAnimateEnd", [this] { HideAnimateEnd(); });
    RegisterAnimationEvent("ShowAnimateEnd", [this] { ShowAnimateEnd(); });
}

void CellItem::Setup(const HomeCellData& data) {
    BindTile(data);
    if (!img && transform()->childCount() > 0) img = transform()->GetChild(0)->GetComponent<engine::RawImage>();
    LoadPicture(true);
    JoinGroupAnimation();

    HomeDataCenter* home = HomeDataCenter::Instance();
    if (iconPass) {
        if (!home->IsPlayedCellData(cellData._id))
            iconPass->SetActive(false);
        else if (home->LastCellIdPlayed() == cellData._id)
            ShowPassMark();
        else
            iconPass->SetActive(true);
    }
    if (img) img->CrossFadeColor(engine::Color::white(), 0.5f, true, false);
}

// RemoveTexture has to run before cellData is overwritten, because it releases the picture by the
// old cell's address.
void CellItem::BindTile(const HomeCellData& data) {
    RemoveTexture();
    cellData = data;
    hasCell_ = true;
    m_Animator = GetComponent<engine::Animator>();
    if (auto* button = GetComponent<engine::Button>()) {
        button->transition(engine::Selectable::Transition::None);
        // A tile can be set up more than once; without the clearing, one tap would run OnClick
        // once for every Setup so far.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { OnClick(); });
    }
}

void CellItem::LoadPicture(bool dimUnlinked) {
    if (img && !aspectRatio) aspectRatio = img->GetComponent<engine::AspectRatioFitter>();
    // A cell without a picture address leaves here, so it is not dimmed below either.
    if (cellData.img_uri.empty()) return;
    if (aspectRatio) aspectRatio->aspectMode(engine::AspectRatioFitter::AspectMode::EnvelopeParent);
    DownloadFuntion::Instance()->LoadTexture(
        cellData.img_uri, engine::BindTo(this, [this](std::shared_ptr<engine::Texture2D> texture) {
            if (!img || !texture) return;
            img->texture(texture);
            // The fitter needs the loaded picture's own ratio to cover the tile without distorting
            // it.
            if (aspectRatio) aspectRatio->aspectRatio(Quor::UIExtension::GetRatio(texture.get()));
        }));
    if (dimUnlinked && cellData.unlinked && img) img->CrossFadeAlpha(0.5f, 0.5f, false);
}

void CellItem::JoinGroupAnimation() {
    if (CellGroupAnimateController* group = Group()) group->SetToList(m_Animator.get());
    if (m_Animator && !PlayingIn()) m_Animator->SetTrigger("SHOW");
}

// The cell just played: the mark grows from nothing after a second, with smoke.
void CellItem::ShowPassMark() {
    // Clearing the id makes the animation play once: the next Setup of this cell finds it played
    // but no longer the last one, and shows the mark plainly.
    HomeDataCenter::Instance()->LastCellIdPlayed(std::string());
    iconPass->SetActive(true);
    iconPass->transform()->localScale(engine::Vector3::zero());
    // The delayed step holds a reference to the mark instead of the tile, and tests it, since the
    // tile may be destroyed during the second of waiting.
    engine::Ref<engine::GameObject> mark = iconPass;
    // Serves as a timer only: the value stays at 0, the duration is 0 and the delay is 1 second,
    // after which the completion step runs.
    Quor::Tween::Float([](float) {}, 0.0f, 0.0f, 0.0f, 1.0f, EasingType::Linear, [mark] {
        if (!mark) return;
        Quor::Tween::Transform(mark->transform(), Quor::Ttype::Scale, engine::Vector3::zero(), engine::Vector3::one(),
                               0.5f, 0.0f, EasingType::EaseOutBack, nullptr);
        if (CellGroupAnimateController* group = Group()) group->PlaySmoke(mark->transform());
    });
}

// Does nothing before the first BindTile, so a picture that came with the template is left alone
// until then.
void CellItem::RemoveTexture() {
    if (!hasCell_ || !img) return;
    if (!cellData.img_uri.empty()) DownloadFuntion::Instance()->RemoveAsset(cellData.img_uri);
    img->texture(nullptr);
}

void CellItem::OnClick() {
    QuorUI::PlayNamedSound("SFX_ClickOK");
    HomeDataCenter* home = HomeDataCenter::Instance();
    // Stored before anything starts, because StartActivity and LoadScene are not told which cell
    // was tapped.
    home->ActiveCellIndex(home->IndexOf(cellData));
    engine::Debug::Log(cellData._id + " : " +
                       (cellData.played ? TextColor::Coloring("Played", engine::Color::green())
                                        : TextColor::Coloring("Not Played", engine::Color::red())));
    // Covers the whole group's cells, so a tap on one tile also fetches the videos of its
    // neighbours.
    const VideoDownloader::VideoLinks videos = HomeDataCenter::GetAvaliableVideoLinksInGroup(home->Cells());
    engine::Debug::LogWarning("Video count : " + std::to_string(videos.size()));
    // With no videos listed the activity path runs; with some listed and none downloading, the
    // download starts. If even one is already downloading, the tap only changes the active cell,
    // which keeps the list from being registered twice.
    if (videos.empty())
        ProcessHomeLp();
    else if (!VideoDownloader::IsAnyVideoDownloading(videos))
        DownloadVideo(videos);
}

void CellItem::DownloadVideo(const VideoDownloader::VideoLinks& videos) {
    engine::Debug::Log("DownLoad VIDEO");
    QuorUI::PlayNamedSound("ClickGo");
    UIWaitLoadVideo::Instance();
    if (auto* scene = engine::Object::FindObjectOfType<newLearningPath::GameManager>()) scene->SetActiveUIObject(false);
    VideoDownloader::Instance()->RegisterVideoList(videos);
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::PhonicSpelling);
}

void CellItem::ProcessHomeLp() {
    if (cellData.unlinked) {
        engine::Debug::LogWarning("cellData.unlinked");
        QuorUI::PlayNamedSound("Click 1");
        return;
    }
    ActivityManager::Instance()->StartActivity(false);
    QuorUI::PlayNamedSound("ClickGo");
}

void CellItem::PlaySmoke() {
    if (CellGroupAnimateController* group = Group()) group->PlaySmoke(transform());
}
// The clips run on single tiles, but their ends are reported to the group.
void CellItem::HideAnimateEnd() {
    if (CellGroupAnimateController* group = Group()) group->HideDone();
}
void CellItem::ShowAnimateEnd() {
    if (CellGroupAnimateController* group = Group()) group->ShowDone();
}

// Replays SHOW when a bound tile is enabled again; while the group is playing in, the trigger is
// left out here as in JoinGroupAnimation.
void CellItem::OnEnable() {
    if (m_Animator && !PlayingIn()) m_Animator->SetTrigger("SHOW");
}

// Gives back what Setup took: the loaded picture and the place in the group's animator list.
void CellItem::OnDestroy() {
    RemoveTexture();
    if (CellGroupAnimateController* group = Group()) group->RemoveFromList(m_Animator.get());
}
