#pragma once
#include "seams/learning/BaseId.h"

#include "engine/json/JsonMapping.h"

#include <cstdint>
#include <string>
#include <vector>

// The parent account as the server sends it at login and registration.
struct UserData : BaseId {
    std::string token; // parent session token; kept in the key store, not in the preference file
    std::string username;
    std::string gender;
    std::string date_of_birth;
    std::string email;
    std::int32_t role_id = 0;
    bool is_validate = false;
    std::string facebook_id;
    std::string firstname;
    std::string lastname;
    std::string photo_uri;
    std::string last_login;
    std::vector<std::string> children;
    std::string keycheck;
    std::string sessionKey;
    std::string policy; // version of the privacy policy the user accepted
    std::string mode;   // experiment group; "B" selects the second one
    std::string country;
    std::string city;
    std::string invitation_code;
    std::string inviter_id;
    std::string last_claim_token; // date and time of the last monthly ticket claim
    std::string deletion_time;
    std::int64_t total_second1000 = 0; // milliseconds played; 64 bits, so long play never wraps
    std::int32_t status = 0;
    std::string appsflyer_id;
    std::int32_t activity_played = 0;
    std::int32_t lesson_played = 0;
    std::int32_t unit_played = 0;
    std::vector<std::string> firebaseMessageTokens;
};
ENGINE_JSON_DERIVED(UserData, BaseId, token, username, gender, date_of_birth, email, role_id, is_validate, facebook_id,
                    firstname, lastname, photo_uri, last_login, children, keycheck, sessionKey, policy, mode, country,
                    city, invitation_code, inviter_id, last_claim_token, deletion_time, total_second1000, status,
                    appsflyer_id, activity_played, lesson_played, unit_played, firebaseMessageTokens)
