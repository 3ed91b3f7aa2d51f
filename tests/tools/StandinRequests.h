#pragma once
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tools_testing {

// One answer of the stand-in.
struct Answer {
    int status = 0;
    std::string body;
    nlohmann::json json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// Sends a request with the raw token as its Authorization header (none when empty); a
// request that gets no answer fails the test and answers nothing.
inline Answer Send(httplib::Client& client, const std::string& method, const std::string& path,
                   const std::string& token = "", const std::string& body = "",
                   const std::string& type = "application/json") {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", token);
    httplib::Result result = method == "GET"      ? client.Get(path.c_str(), headers)
                             : method == "DELETE" ? client.Delete(path.c_str(), headers)
                             : method == "PUT"    ? client.Put(path.c_str(), headers, body, type.c_str())
                                                  : client.Post(path.c_str(), headers, body, type.c_str());
    if (!result) {
        ADD_FAILURE() << method << " " << path << ": no answer";
        return {};
    }
    return {result->status, result->body};
}

} // namespace tools_testing
