#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Facts that belong to the device rather than to an account, kept in
// DeviceConfig.json directly in the data folder: it survives a sign-out, which
// only clears the stored preferences and the save folder. Read once on first
// use; every setter writes the whole record at once. Main thread only.
class DeviceConfig : public SingletonC<DeviceConfig> {
public:
    struct Info {
        bool chooseLanguageFirst = false;
        bool tutorialSelectChild = false;
        std::int32_t tutorialMicrophoneChild = 0;
        bool rateApp = false;
        bool tutorialLearningPath = false;
        bool tutorialShortStory = false;
        bool tutorialPlayroom = false;
        std::optional<std::vector<std::string>> newsVersion;
    };

    Info config;

    bool ChooseLanguageFirst() const { return config.chooseLanguageFirst; }
    void ChooseLanguageFirst(bool value);
    bool TutorialSelectChild() const { return config.tutorialSelectChild; }
    void TutorialSelectChild(bool value);
    std::int32_t TutorialMicrophoneChild() const { return config.tutorialMicrophoneChild; }
    void TutorialMicrophoneChild(std::int32_t value);
    bool RateApp() const { return config.rateApp; }
    void RateApp(bool value);
    bool TutorialLearningPath() const { return config.tutorialLearningPath; }
    void TutorialLearningPath(bool value);
    bool TutorialShortStory() const { return config.tutorialShortStory; }
    void TutorialShortStory(bool value);
    bool TutorialPlayroom() const { return config.tutorialPlayroom; }
    void TutorialPlayroom(bool value);
    // The app versions the news pop-up was shown for; absent reads as empty.
    std::vector<std::string> NewsVersion() const { return config.newsVersion.value_or(std::vector<std::string>{}); }
    void NewsVersion(std::vector<std::string> value);

    void Save();

protected:
    void Initial() override;

private:
    template <typename T>
    void Set(T Info::*field, T value) {
        config.*field = std::move(value);
        Save();
    }
};

ENGINE_JSON(DeviceConfig::Info, chooseLanguageFirst, tutorialSelectChild, tutorialMicrophoneChild, rateApp,
            tutorialLearningPath, tutorialShortStory, tutorialPlayroom, newsVersion)
