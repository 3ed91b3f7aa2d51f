/*
 * Fixes the numbers of the voices and pairs each with its text. TTSUtility::ParseVoiceName
 * searches this table to turn a content text into a value, and SpeechManager::ServiceVoiceName
 * turns the value back into text to build the name sent to the service. The spelling of a member
 * is therefore working data: renaming one changes both what content can ask for and what the
 * service receives. A new voice needs an enum member, a table entry and a higher upper bound in
 * ServiceVoiceName.
 */
#pragma once
#include "engine/text/EnumNames.h"

#include <cstdint>

namespace TTSConfig {

// The voices of the cloud text-to-speech service. Content data names a voice
// by its member name: the locale without its hyphen, then the short name.
enum class VoiceName : std::int32_t {
    // Also the voice of a zero-initialised value, and the one ServiceVoiceName falls back on for
    // numbers outside the list.
    enUSJessaNeural = 0,
    // ParseVoiceName returns this one for a text that matches no entry, so an unknown name and an
    // unknown number lead to different voices.
    enUSGuyNeural = 1,
    // The first four characters must be language and region, two each: zhCN is cut into zh-CN, and
    // XiaohanNeural remains as the short name.
    zhCNXiaohanNeural = 2,
    zhCNXiaomoNeural = 3,
    zhCNXiaoruiNeural = 4,
    zhCNXiaoxiaoNeural = 5,
    zhCNXiaoxuanNeural = 6,
    zhCNXiaoyouNeural = 7,
    zhCNYunxiNeural = 8,
    zhCNYunyangNeural = 9,
    zhCNYunyeNeural = 10,
    // Whatever follows the fourth character is passed on unchanged, digits and capitals included:
    // AIGenerate1Neural.
    enUSAIGenerate1Neural = 11,
    enUSAIGenerate2Neural = 12,
    enUSAmberNeural = 13,
    enUSAnaNeural = 14,
    enUSAriaNeural = 15,
    enUSAshleyNeural = 16,
    enUSBrandonNeural = 17,
    enUSChristopherNeural = 18,
    enUSCoraNeural = 19,
    enUSDavisNeural = 20,
    enUSElizabethNeural = 21,
    enUSEricNeural = 22,
    enUSJacobNeural = 23,
    enUSJaneNeural = 24,
    enUSJasonNeural = 25,
    enUSJennyMultilingualNeural = 26,
    enUSJennyNeural = 27,
    enUSMichelleNeural = 28,
    enUSMonicaNeural = 29,
    enUSNancyNeural = 30,
    enUSRogerNeural = 31,
    enUSSaraNeural = 32,
    enUSSteffanNeural = 33,
    // The highest value, matched by the literal 34 in ServiceVoiceName.
    enUSTonyNeural = 34,
};
// One name a line, in value order.
// clang-format off
ENGINE_ENUM_NAMES(VoiceName,
                  {VoiceName::enUSJessaNeural, "enUSJessaNeural"},
                  {VoiceName::enUSGuyNeural, "enUSGuyNeural"},
                  {VoiceName::zhCNXiaohanNeural, "zhCNXiaohanNeural"},
                  {VoiceName::zhCNXiaomoNeural, "zhCNXiaomoNeural"},
                  {VoiceName::zhCNXiaoruiNeural, "zhCNXiaoruiNeural"},
                  {VoiceName::zhCNXiaoxiaoNeural, "zhCNXiaoxiaoNeural"},
                  {VoiceName::zhCNXiaoxuanNeural, "zhCNXiaoxuanNeural"},
                  {VoiceName::zhCNXiaoyouNeural, "zhCNXiaoyouNeural"},
                  {VoiceName::zhCNYunxiNeural, "zhCNYunxiNeural"},
                  {VoiceName::zhCNYunyangNeural, "zhCNYunyangNeural"},
                  {VoiceName::zhCNYunyeNeural, "zhCNYunyeNeural"},
                  {VoiceName::enUSAIGenerate1Neural, "enUSAIGenerate1Neural"},
                  {VoiceName::enUSAIGenerate2Neural, "enUSAIGenerate2Neural"},
                  {VoiceName::enUSAmberNeural, "enUSAmberNeural"},
                  {VoiceName::enUSAnaNeural, "enUSAnaNeural"},
                  {VoiceName::enUSAriaNeural, "enUSAriaNeural"},
                  {VoiceName::enUSAshleyNeural, "enUSAshleyNeural"},
                  {VoiceName::enUSBrandonNeural, "enUSBrandonNeural"},
                  {VoiceName::enUSChristopherNeural, "enUSChristopherNeural"},
                  {VoiceName::enUSCoraNeural, "enUSCoraNeural"},
                  {VoiceName::enUSDavisNeural, "enUSDavisNeural"},
                  {VoiceName::enUSElizabethNeural, "enUSElizabethNeural"},
                  {VoiceName::enUSEricNeural, "enUSEricNeural"},
                  {VoiceName::enUSJacobNeural, "enUSJacobNeural"},
                  {VoiceName::enUSJaneNeural, "enUSJaneNeural"},
                  {VoiceName::enUSJasonNeural, "enUSJasonNeural"},
                  {VoiceName::enUSJennyMultilingualNeural, "enUSJennyMultilingualNeural"},
                  {VoiceName::enUSJennyNeural, "enUSJennyNeural"},
                  {VoiceName::enUSMichelleNeural, "enUSMichelleNeural"},
                  {VoiceName::enUSMonicaNeural, "enUSMonicaNeural"},
                  {VoiceName::enUSNancyNeural, "enUSNancyNeural"},
                  {VoiceName::enUSRogerNeural, "enUSRogerNeural"},
                  {VoiceName::enUSSaraNeural, "enUSSaraNeural"},
                  {VoiceName::enUSSteffanNeural, "enUSSteffanNeural"},
                  {VoiceName::enUSTonyNeural, "enUSTonyNeural"})
// clang-format on

} // namespace TTSConfig
