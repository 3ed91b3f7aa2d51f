/*
 * Shows the current topic, group and progress of the home data and fills the progress bar over
 * several frames. Setup reads the data, empties the bar and raises the flag; Update then moves the
 * fill to its target and lowers the flag. The buttons look up their targets at each click, so a
 * missing target makes the click do nothing.
 */
#include "home/newhome/HandleHeader.h"

#include "home/newhome/TopicQuiz.h"
#include "home/page/HomePagePanel.h"
#include "home/scene/GameManager.h"

#include "learning/HomeDataCenter.h"

#include "foundation/utility/ColorExtensions.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void HandleHeader::Start() {
    if (directBtn)
        directBtn->onClick().AddListener([] {
            if (auto* panel = engine::Object::FindObjectOfType<HomePagePanel>(true)) panel->SnapLastIndex();
        });
    if (popup_button)
        popup_button->onClick().AddListener([] {
            if (auto* scene = engine::Object::FindObjectOfType<newLearningPath::GameManager>()) scene->ShowNavigationPanel();
        });
}

void HandleHeader::Setup() {
    HomeDataCenter* home = HomeDataCenter::Instance();
    const float topicPercent = home->progressTopicPercent();
    const bool passed = home->topicPassStandard();
    const HomeTopicData* topic = home->TopicData();
    const auto& groups = home->GroupList();
    const std::int32_t groupIndex = HomeDataCenter::GroupIndex();
    // A group index outside the list gives null, and the group's title is then left empty.
    const HomeGroupData* group =
        groupIndex >= 0 && groupIndex < static_cast<std::int32_t>(groups.size()) ? groups[groupIndex] : nullptr;

    if (headerTxt) {
        headerTxt->text((topic ? topic->title : std::string()) + " : <size=38>" + (group ? group->title : std::string()) +
                        "</size>");
        headerTxt->color(ColorExtensions::HexToColor(passed ? "#FFFFFF" : "#6D6E71"));
    }
    // The data counts from 0 to 100 and the bar from 0 to 1, so 45 becomes 0.45.
    percent = topicPercent / 100.0f;
    if (fills) {
        fills->fillAmount(0.0f);
        fills->color(ColorExtensions::HexToColor(passed ? "#9248E7" : "#FBC518"));
    }
    isPlayAnimation = true;
    if (topicQuiz) topicQuiz->SetupQuiz(topic ? topic->quiz_game_id : std::string(), topicPercent);
}

void HandleHeader::Update() {
    if (!isPlayAnimation || !fills) return;
    // The step scales with the target, so any target takes 1 / speed seconds: for 0.5 at speed 1,
    // a frame of 0.02 seconds adds 0.01, which makes 50 frames.
    const float next = fills->fillAmount() + percent * engine::Time::deltaTime() * speed;
    if (next < percent) {
        fills->fillAmount(next);
        return;
    }
    // Setting the target itself cuts off any overshoot; a target of 0 ends here on the first
    // update.
    fills->fillAmount(percent);
    isPlayAnimation = false;
}
