#pragma once
#include "foundation/core/SingletonC.h"

#include <cstdint>
#include <functional>
#include <string>

// The school edition's REST client: its own server and the school user's
// token. Failures go to the product client's default error handling, or to
// the caller's onError where an operation takes one.
class WexaNetworkManager : public SingletonC<WexaNetworkManager> {
public:
    using TextCallback = std::function<void(std::string)>;

    // The school server: the master configuration's wexa_address.prod when it
    // gives one, else the build setting "wexa_api".
    static std::string BaseAddress();

    // `amount` random phonic words, a JSON array of DicPhonicsData; a failure is also passed to
    // onError after the default handling.
    void GetDicSpkTag(std::int32_t amount, TextCallback callback, TextCallback onError = {});
    // One DicPhonicsData; a failure is also passed to onError after the default handling.
    void GetPhonicDataById(const std::string& id, TextCallback callback, TextCallback onError = {});
    // One PhonicGroupData; a failure is also passed to onError after the default handling.
    void GetPhonicGroupById(const std::string& id, TextCallback callback, TextCallback onError = {});
    // Every assignment of the school user, a JSON array of AssignmentData.
    void GetAssignments(TextCallback callback, TextCallback onError = {});
    // Posts one event of the school event log (a JSON object).
    void PostEvent(const std::string& json);
    // Stores an assignment record; the answer holds the record's "_id". A failure goes to
    // onError instead of the default handling when one is given.
    void PostAssignmentRecord(const std::string& json, TextCallback callback, TextCallback onError = {});
    // The class report of an assignment, a ScoreData; a failure gets the default handling only.
    void GetAssignmentReport(const std::string& assignment_id, TextCallback callback);
};
