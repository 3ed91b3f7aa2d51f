#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

// The school edition's REST client: its own server and the school user's token, sent through
// the product client's transport, logging and failure dialog. Where an operation takes no error
// callback (or is given an empty one) a failure goes to the product client's default error
// handling, unless said otherwise. It forwards the app's focus, pause and quit to the school
// event log while it is in the scene.
class WexaNetworkManager : public Singleton<WexaNetworkManager> {
public:
    using TextCallback = std::function<void(std::string)>;

    // The school API's paths, relative to Address(); "{name}" placeholders are replaced by
    // their URL-escaped values.
    struct Route {
        const std::string CHECKUSER = "user/checkuserexist";
        const std::string REGISTER = "user/register";
        const std::string LOGIN = "user/login";
        const std::string QRLOGIN = "user/qrcode";
        const std::string UPLOADAVATAR = "user/uploadAvatar";
        const std::string ACCOUNT = "account";
        const std::string STUDYGROUP = "studygroup";
        const std::string STUDYGROUPTEACHER = "studygroup/byTeacher";
        const std::string STUDYGROUPSTUDENT = "studygroup/byStudent";
        const std::string STUDYGROUPJOIN = "studygroup/join";
        const std::string STUDYSTUDENTS = "studygroup/students";
        const std::string ASSIGNMENT = "assignment/";
        const std::string ASSIGNMENTGROUP = "assignment/group/{group_id}";
        const std::string ASSIGNMENTJOINCODE = "assignment/join/{code}";
        const std::string PHONICGROUPBYID = "phonic/group/{id}";
        const std::string PHONICDATABYID = "phonic/get?phonic_id={id}";
        const std::string ASSIGNMENTRECORD = "assignmentrecord";
        const std::string ASSIGNMENTRECORDREPORT = "assignmentrecord/report/{assignment_id}";
        const std::string ASSIGNMENTRECORDREPORTBTSTUDENE =
            "assignmentrecord/student/{student_id}/assignment/{assignment_id}";
    };

    const Route route;

    // The school server, ending in "/": the master configuration's wexa_address.prod when it
    // gives one, else the build setting "wexa_api".
    static std::string Address();
    // The stored school user's token, empty when there is none; sent raw as "Authorization".
    static std::string TOKEN();
    // The route's path with each "{name}" replaced by the URL-escaped value.
    static std::string Fill(std::string path, const std::vector<std::pair<std::string, std::string>>& values);

    // Account operations. The password travels in the login form only and is never kept or logged.
    void CheckUserByUsernameOrEmail(const std::string& param, TextCallback callbackSuccess);
    void Register(const std::string& email, const std::string& pass, TextCallback callbackSuccess,
                  TextCallback callbackError);
    // Stores the answer (MapData) before callbackSuccess.
    void Login(const std::string& email, const std::string& pass, TextCallback callbackSuccess,
               TextCallback callbackError);
    void QRLogin(const std::string& code, TextCallback callbackSuccess, TextCallback callbackError);
    // Stores a school user answer as the school user; one without a token keeps the earlier token.
    static void MapData(const std::string& jsonTxt);
    // Posts the picture as PNG; the answer is stored through MapData, a failure only logged.
    void UploadAvatar(const engine::Texture2D& texture);
    // The product's main account for the school user, stored as the main sign-in before callbackSuccess.
    void GetGeneralAccount(TextCallback callbackSuccess);

    // Study groups, students and assignments. The awaitable forms return the answer's text, also
    // of a failed answer (after the code-aware error handling).
    void GetStudyGroupsByTeacher(TextCallback callbackSuccess);
    // A teacher's own groups, else the student's.
    engine::Task<std::string> GetStudyGroupsAsync();
    void GetStudentsByStudyGroup(const std::string& study_group_id, TextCallback callbackSuccess);
    engine::Task<std::string> GetStudentsByStudyGroupAsync(const std::string& study_group_id);
    // Every assignment of the school user (the role appended to the route).
    engine::Task<std::string> GetAssignmentsAsync();
    // The same as a callback; a failure is also passed to onError after the default handling.
    void GetAssignments(TextCallback callback, TextCallback onError = {});
    void GetAssignmentsByGroup(const std::string& group_id, TextCallback callbackSuccess);
    engine::Task<std::string> GetAssignmentsByGroupAsync(const std::string& group_id);
    void JoinStudyGroup(const std::string& study_group_id, const std::string& description, std::int32_t level,
                        const std::string& img_url, TextCallback callbackSuccess);
    // The joined AssignmentData; completes after the callback that ran (nothing is shown on a
    // failure without callbackError).
    engine::Task<void> JoinAssignmentWithCode(const std::string& code, TextCallback callbackSuccess,
                                              TextCallback callbackError);

    // Words and results. Where onError is given, a failure is also passed to it after the
    // default handling.
    void GetPhonicGroupById(const std::string& phonic_group_id, TextCallback callbackSuccess,
                            TextCallback onError = {});
    void GetPhonicDataById(const std::string& phonicId, TextCallback callbackSuccess, TextCallback onError = {});
    // Stores an assignment record; the answer holds the record's "_id". A failure goes to
    // callbackError only, so that the caller can keep the attempt; without one nothing is shown.
    void PostAssignmentRecord(const std::string& studentAssignmentJson, TextCallback callbackSuccess,
                              TextCallback callbackError = {});
    void GetAssignmentReport(const std::string& assignment_id, TextCallback callbackSuccess);
    void GetAssignmentReportByStudent(const std::string& assignment_id, const std::string& student_id,
                                      TextCallback callbackSuccess);
    // `random_amount` words the school server picks (no tag is sent), a JSON array of DicPhonicsData.
    void GetDicSpkTag(std::int32_t random_amount, TextCallback callback, TextCallback onError = {});

protected:
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
};
