#include "backend/storage/DeviceConfig.h"

#include "foundation/files/Services.h"

namespace {
constexpr const char* kFileName = "DeviceConfig";
} // namespace

void DeviceConfig::Initial() { config = Quor::Services::ReadJson<Info>(kFileName, "").value_or(Info{}); }

void DeviceConfig::Save() { Quor::Services::WriteJson(config, kFileName, ""); }

void DeviceConfig::ChooseLanguageFirst(bool value) { Set(&Info::chooseLanguageFirst, value); }
void DeviceConfig::TutorialSelectChild(bool value) { Set(&Info::tutorialSelectChild, value); }
void DeviceConfig::TutorialMicrophoneChild(std::int32_t value) { Set(&Info::tutorialMicrophoneChild, value); }
void DeviceConfig::RateApp(bool value) { Set(&Info::rateApp, value); }
void DeviceConfig::TutorialLearningPath(bool value) { Set(&Info::tutorialLearningPath, value); }
void DeviceConfig::TutorialShortStory(bool value) { Set(&Info::tutorialShortStory, value); }
void DeviceConfig::TutorialPlayroom(bool value) { Set(&Info::tutorialPlayroom, value); }
void DeviceConfig::NewsVersion(std::vector<std::string> value) {
    Set(&Info::newsVersion, std::optional<std::vector<std::string>>(std::move(value)));
}
