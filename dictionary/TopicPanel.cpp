/*
 * Sets the texts of the title strip and shows or hides its second level, skipping whichever parts
 * are not set.
 */
#include "dictionary/TopicPanel.h"

#include "foundation/ui/UiSound.h"

void TopicPanel::Start() {
    if (!mainDicBtn) return;
    mainDicBtn->onClick().AddListener(this, [this] { SoundOnClick(); });
}

void TopicPanel::setupMainTopic(const std::string& txt) {
    if (mainTopic) mainTopic->text(txt);
}

void TopicPanel::OpenSec(const std::string& dicTxt) {
    if (subTopicTxt) subTopicTxt->text(dicTxt);
    // The button's whole object is switched, so CloseSec hides it without clearing its text, and
    // the next OpenSec writes the new text before showing it.
    if (subTopicBtn) subTopicBtn->gameObject()->SetActive(true);
    if (arrowImgForSecTopic) arrowImgForSecTopic->SetActive(true);
}

void TopicPanel::CloseSec() {
    if (subTopicBtn) subTopicBtn->gameObject()->SetActive(false);
    if (arrowImgForSecTopic) arrowImgForSecTopic->SetActive(false);
}

void TopicPanel::SoundOnClick() { QuorUI::PlayNamedSound("Click"); }
