#include "school/WexaNetworkManager.h"
#include "school/WexaEventLog.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/startup/VorlexMaster.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"

#include <utility>
#include <vector>

namespace {

using Request = std::shared_ptr<engine::WebRequest>;
using Response = VorlexNetworkManager::Response;
using TextCallback = WexaNetworkManager::TextCallback;
using Fields = std::vector<std::pair<std::string, std::string>>;
using Failure = std::function<void(const Response&)>;

// The placeholder name and school that a registration sends.
constexpr const char* kRegisterName = "student";
constexpr const char* kRegisterSchool = "school";

enum class Headers { None, Auth, AuthJson };

Request With(Request request, Headers headers) {
    if (headers != Headers::None) request->SetRequestHeader("Authorization", WexaNetworkManager::TOKEN());
    if (headers == Headers::AuthJson) request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

std::string Url(const std::string& path) { return WexaNetworkManager::Address() + path; }

Request Get(const std::string& path, Headers headers = Headers::AuthJson) {
    return With(engine::WebRequest::Get(Url(path)), headers);
}

Request PostForm(const std::string& path, const Fields& fields, Headers headers) {
    engine::WWWForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    return With(engine::WebRequest::Post(Url(path), form), headers);
}

// The default errors: the product client's failure dialog, then `alsoTo` when given.
Failure DefaultErrors(TextCallback alsoTo = {}) {
    return [alsoTo = std::move(alsoTo)](const Response& response) {
        VorlexNetworkManager::CheckError(response.errorText);
        QuorSafetyAction::SafeInvoke(alsoTo, response.errorText);
    };
}

// The caller's error callback, or the default errors when there is none.
Failure CallerOrDefault(TextCallback onError) {
    if (!onError) return DefaultErrors();
    return [onError = std::move(onError)](const Response& response) { onError(response.errorText); };
}

// The caller's error callback; nothing at all when there is none.
Failure CallerOnly(TextCallback onError) {
    return [onError = std::move(onError)](const Response& response) {
        QuorSafetyAction::SafeInvoke(onError, response.errorText);
    };
}

engine::Task<void> Send(Request request, TextCallback onSuccess, Failure onFailure) {
    const Response response = co_await VorlexNetworkManager::SendAndLog(std::move(request));
    if (response.success) QuorSafetyAction::SafeInvoke(onSuccess, response.body);
    else onFailure(response);
}

// The answer's text, also of a failed answer, which has gone to the code-aware error handling first.
engine::Task<std::string> SendForText(Request request) {
    const Response response = co_await VorlexNetworkManager::SendAndLog(std::move(request));
    if (!response.success) VorlexNetworkManager::CheckCodeError(response.errorText, response.responseCode);
    co_return response.body;
}

std::string Role() {
    auto user = LocalDataPlayer::WexaUserData();
    return user && user->role ? *user->role : std::string();
}

} // namespace

std::string WexaNetworkManager::Address() {
    auto master = VorlexMaster::Master();
    if (master && master->wexa_address && !master->wexa_address->prod.empty()) return master->wexa_address->prod;
    return engine::BuildSettings::GetString("wexa_api");
}

std::string WexaNetworkManager::TOKEN() {
    auto user = LocalDataPlayer::WexaUserData();
    return user && user->token ? *user->token : std::string();
}

std::string WexaNetworkManager::Fill(std::string path, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) {
        const std::string placeholder = "{" + name + "}";
        const std::string escaped = engine::WebRequest::EscapeURL(value);
        for (auto at = path.find(placeholder); at != std::string::npos;
             at = path.find(placeholder, at + escaped.size()))
            path.replace(at, placeholder.size(), escaped);
    }
    return path;
}

void WexaNetworkManager::CheckUserByUsernameOrEmail(const std::string& param, TextCallback callbackSuccess) {
    Send(Get(route.CHECKUSER + "?email=" + engine::WebRequest::EscapeURL(param), Headers::None),
         std::move(callbackSuccess), DefaultErrors());
}

void WexaNetworkManager::Register(const std::string& email, const std::string& pass, TextCallback callbackSuccess,
                                  TextCallback callbackError) {
    Send(PostForm(route.REGISTER,
                  {{"email", email}, {"name", kRegisterName}, {"password", pass}, {"school", kRegisterSchool}},
                  Headers::None),
         std::move(callbackSuccess), CallerOrDefault(std::move(callbackError)));
}

void WexaNetworkManager::Login(const std::string& email, const std::string& pass, TextCallback callbackSuccess,
                               TextCallback callbackError) {
    Send(
        PostForm(route.LOGIN, {{"email", email}, {"password", pass}}, Headers::None),
        [callbackSuccess = std::move(callbackSuccess)](std::string answer) {
            MapData(answer);
            QuorSafetyAction::SafeInvoke(callbackSuccess, answer);
        },
        CallerOrDefault(std::move(callbackError)));
}

void WexaNetworkManager::QRLogin(const std::string& code, TextCallback callbackSuccess, TextCallback callbackError) {
    Send(
        PostForm(route.QRLOGIN, {{"code", code}}, Headers::None),
        [callbackSuccess = std::move(callbackSuccess)](std::string answer) {
            MapData(answer);
            QuorSafetyAction::SafeInvoke(callbackSuccess, answer);
        },
        CallerOrDefault(std::move(callbackError)));
}

void WexaNetworkManager::MapData(const std::string& jsonTxt) {
    const std::string earlier = TOKEN();
    auto read = engine::JsonUtility::FromJson<WEXA::UserData>(jsonTxt);
    if (!read) {
        engine::Debug::LogError("WexaNetworkManager: the school user cannot be read: " + read.error());
        return;
    }
    auto user = std::make_shared<WEXA::UserData>(std::move(*read));
    if ((!user->token || user->token->empty()) && !earlier.empty()) user->token = earlier;
    LocalDataPlayer::WexaUserData(user);
    engine::PlayerPrefs::Save();
}

void WexaNetworkManager::UploadAvatar(const engine::Texture2D& texture) {
    engine::WWWForm form;
    form.AddBinaryData("file", texture.EncodeToPNG(), "avatar.png", "image/png");
    Send(
        With(engine::WebRequest::Post(Url(route.UPLOADAVATAR), form), Headers::Auth),
        [](std::string answer) {
            engine::Debug::Log("File uploaded successfully!");
            MapData(answer);
        },
        [](const Response& response) { engine::Debug::LogWarning("Error uploading file: " + response.errorText); });
}

void WexaNetworkManager::GetGeneralAccount(TextCallback callbackSuccess) {
    Send(
        PostForm(route.ACCOUNT, {}, Headers::Auth),
        [callbackSuccess = std::move(callbackSuccess)](std::string answer) {
            VorlexNetworkManager::MapUserData(answer);
            QuorSafetyAction::SafeInvoke(callbackSuccess, answer);
        },
        DefaultErrors());
}

void WexaNetworkManager::GetStudyGroupsByTeacher(TextCallback callbackSuccess) {
    Send(Get(route.STUDYGROUPTEACHER), std::move(callbackSuccess), DefaultErrors());
}

engine::Task<std::string> WexaNetworkManager::GetStudyGroupsAsync() {
    auto user = LocalDataPlayer::WexaUserData();
    const bool teacher = user && user->IsTeacher();
    return SendForText(Get(teacher ? route.STUDYGROUPTEACHER : route.STUDYGROUPSTUDENT));
}

void WexaNetworkManager::GetStudentsByStudyGroup(const std::string& study_group_id, TextCallback callbackSuccess) {
    Send(Get(route.STUDYSTUDENTS + "/" + engine::WebRequest::EscapeURL(study_group_id)), std::move(callbackSuccess),
         DefaultErrors());
}

engine::Task<std::string> WexaNetworkManager::GetStudentsByStudyGroupAsync(const std::string& study_group_id) {
    return SendForText(Get(route.STUDYSTUDENTS + "/" + engine::WebRequest::EscapeURL(study_group_id)));
}

engine::Task<std::string> WexaNetworkManager::GetAssignmentsAsync() {
    return SendForText(Get(route.ASSIGNMENT + engine::WebRequest::EscapeURL(Role())));
}

void WexaNetworkManager::GetAssignments(TextCallback callback, TextCallback onError) {
    Send(Get(route.ASSIGNMENT + engine::WebRequest::EscapeURL(Role())), std::move(callback),
         DefaultErrors(std::move(onError)));
}

void WexaNetworkManager::GetAssignmentsByGroup(const std::string& group_id, TextCallback callbackSuccess) {
    Send(Get(Fill(route.ASSIGNMENTGROUP, {{"group_id", group_id}})), std::move(callbackSuccess), DefaultErrors());
}

engine::Task<std::string> WexaNetworkManager::GetAssignmentsByGroupAsync(const std::string& group_id) {
    return SendForText(Get(Fill(route.ASSIGNMENTGROUP, {{"group_id", group_id}})));
}

void WexaNetworkManager::JoinStudyGroup(const std::string& study_group_id, const std::string& description,
                                        std::int32_t level, const std::string& img_url, TextCallback callbackSuccess) {
    Send(PostForm(route.STUDYGROUPJOIN,
                  {{"study_group_id", study_group_id},
                   {"description", description},
                   {"level", std::to_string(level)},
                   {"img_url", img_url}},
                  Headers::AuthJson),
         std::move(callbackSuccess), DefaultErrors());
}

engine::Task<void> WexaNetworkManager::JoinAssignmentWithCode(const std::string& code, TextCallback callbackSuccess,
                                                              TextCallback callbackError) {
    return Send(Get(Fill(route.ASSIGNMENTJOINCODE, {{"code", code}}), Headers::Auth), std::move(callbackSuccess),
                CallerOnly(std::move(callbackError)));
}

void WexaNetworkManager::GetPhonicGroupById(const std::string& phonic_group_id, TextCallback callbackSuccess,
                                            TextCallback onError) {
    Send(Get(Fill(route.PHONICGROUPBYID, {{"id", phonic_group_id}})), std::move(callbackSuccess),
         DefaultErrors(std::move(onError)));
}

void WexaNetworkManager::GetPhonicDataById(const std::string& phonicId, TextCallback callbackSuccess,
                                           TextCallback onError) {
    Send(Get(Fill(route.PHONICDATABYID, {{"id", phonicId}})), std::move(callbackSuccess),
         DefaultErrors(std::move(onError)));
}

void WexaNetworkManager::PostAssignmentRecord(const std::string& studentAssignmentJson, TextCallback callbackSuccess,
                                              TextCallback callbackError) {
    engine::Debug::LogWarning(studentAssignmentJson);
    Send(With(engine::WebRequest::Post(Url(route.ASSIGNMENTRECORD), studentAssignmentJson, "application/json"),
              Headers::AuthJson),
         std::move(callbackSuccess), CallerOnly(std::move(callbackError)));
}

void WexaNetworkManager::GetAssignmentReport(const std::string& assignment_id, TextCallback callbackSuccess) {
    Send(Get(Fill(route.ASSIGNMENTRECORDREPORT, {{"assignment_id", assignment_id}})), std::move(callbackSuccess),
         DefaultErrors());
}

void WexaNetworkManager::GetAssignmentReportByStudent(const std::string& assignment_id, const std::string& student_id,
                                                      TextCallback callbackSuccess) {
    Send(Get(Fill(route.ASSIGNMENTRECORDREPORTBTSTUDENE,
                  {{"student_id", student_id}, {"assignment_id", assignment_id}})),
         std::move(callbackSuccess), DefaultErrors());
}

void WexaNetworkManager::GetDicSpkTag(std::int32_t random_amount, TextCallback callback, TextCallback onError) {
    Send(Get("phonic/tag?amount=" + std::to_string(random_amount)), std::move(callback),
         DefaultErrors(std::move(onError)));
}

void WexaNetworkManager::OnApplicationFocus(bool focus) {
    if (focus) WEXA::WexaEventLog::Instance()->TrackApplicationResume();
    else WEXA::WexaEventLog::Instance()->TrackApplicationPause();
}

void WexaNetworkManager::OnApplicationPause(bool pause) {
    if (pause) WEXA::WexaEventLog::Instance()->TrackApplicationPause();
    else WEXA::WexaEventLog::Instance()->TrackApplicationResume();
}

void WexaNetworkManager::OnApplicationQuit() { WEXA::WexaEventLog::Instance()->TrackApplicationQuit(); }
