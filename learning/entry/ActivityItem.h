#pragma once
#include "learning/UnitInfo.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The button of one activity in an activity list. A tap makes sure the
// activity's videos are on the device, downloading them first when they are
// not, and then starts the activity; the chat-room, story and mini-chat
// entries derive from it and replace the steps they show differently.
class ActivityItem : public engine::MonoBehaviour {
public:
    // Set on the object template.
    engine::Ref<engine::Button> m_btn;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> iconImg;  // filled by the derived entries

    std::int32_t unitIndex = 0;
    std::int32_t lessonIndex = 0;
    std::int32_t activityIndex = 0;
    std::string titleKey;
    ActivityInfo info;

    virtual void Setup(ActivityInfo activity, std::int32_t unitIndex, std::int32_t lessonIndex,
                       std::int32_t activityIndex);
    virtual void OnClickActivityItem();
    // The step taken once the activity's download runs: here only its sound.
    virtual void DownloadVideo();
    // Starts the activity, or says it is not ready when it is marked skip.
    virtual void ProcessActivityItem();
    virtual void OnChangeLocalization();

protected:
    // The download badge of the entry's videos at the entry's place, (0, 75.4)
    // dropped 10 down; onFinish runs once they are all on the device.
    void ShowDownloadBadge(std::function<void()> onFinish);
    // The play sign shows while none of the entry's videos is left to download,
    // and with the button taking taps again once the badge's download is done.
    void ShowPlayOnceDownloaded(engine::Ref<engine::Image> playImage);
    // The icon at the activity's address, white once asked for.
    void LoadIcon();
    // Gives the icon's texture back to the media cache.
    void ReleaseIcon();

    void Awake() override;
    void Start() override;
};
