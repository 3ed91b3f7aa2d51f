#pragma once
#include "learning/HomeCellData.h"

#include "engine/core/Task.h"
#include "engine/text/EnumNames.h"

#include <functional>
#include <string>

ENGINE_ENUM_NAMES(GameDirectorType, {GameDirectorType::LearningPath, "LearningPath"},
                  {GameDirectorType::ChatRoom, "ChatRoom"}, {GameDirectorType::SpeechLab, "SpeechLab"},
                  {GameDirectorType::Video, "Video"}, {GameDirectorType::MiniChat, "MiniChat"},
                  {GameDirectorType::QuitToGo, "QuitToGo"}, {GameDirectorType::ESL, "ESL"},
                  {GameDirectorType::QuizGame, "QuizGame"}, {GameDirectorType::Dictionary, "Dictionary"},
                  {GameDirectorType::Assignment, "Assignment"}, {GameDirectorType::GamePanel, "GamePanel"},
                  {GameDirectorType::AiClass, "AiClass"}, {GameDirectorType::Competition, "Competition"},
                  {GameDirectorType::PlayGround, "PlayGround"})

// Turns a destination of a director cell or a home-menu item into a scene
// switch or a page of the home scene. Keeps no state of its own.
class GameDirector {
public:
    using Type = GameDirectorType;
    enum class Mode { Normal = 0, Wexa = 1, School = 2, Login = 3 };

    // How long the school-mode switch waits for the school flow before it
    // gives up with the failure dialog.
    static constexpr int kSchoolFlowTimeoutMs = 30000;

    // Makes a school-edition login usable by the main app (parent account,
    // child and child token as needed), then calls back. Set by the school
    // edition; unset, it never calls back.
    static inline std::function<void(std::function<void()> done)> checkSchoolFlow;

    // Goes to the destination; displayTitle is the loading screen's title. A
    // value outside the table raises std::out_of_range inside the routine and
    // loads nothing.
    static engine::Task<void> GoTo(Type type, std::string displayTitle);
    // True when a stored school-edition login was switched into the main app;
    // false at once without a school token, and false after the time-out.
    static engine::Task<bool> CheckSwitchToSchoolMode();
    static Mode CanMode();
};
