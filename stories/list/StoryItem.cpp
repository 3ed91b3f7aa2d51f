/*
 * Sets up a story button through its base class, then ties its play sign to the download and loads
 * its icon.
 */
#include "stories/list/StoryItem.h"

#include <utility>

void StoryItem::Setup(ActivityInfo activity, std::int32_t unit, std::int32_t lesson, std::int32_t activityAt) {
    ActivityItem::Setup(std::move(activity), unit, lesson, activityAt);
    ShowPlayOnceDownloaded(playImage);
    LoadIcon();
}

void StoryItem::OnBlockClick() {
    if (m_btn) m_btn->interactable(false);
}
