#pragma once
#include "tools/standin/Store.h"

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

// Helpers the stand-in's handlers share to read requests and write JSON answers.
namespace standin::Reply {

void Json(httplib::Response& response, const standin::Json& body, int status = 200);

// {"status": <status>, "message": <message>} with that status.
void Error(httplib::Response& response, int status, const std::string& message);

// The request's body as a JSON object, read within the engine reader's depth and size
// bounds; otherwise answers 400 and gives nothing.
std::optional<standin::Json> JsonObject(const httplib::Request& request, httplib::Response& response);

// A non-empty form or query field; otherwise answers 400 and gives nothing.
std::optional<std::string> Field(const httplib::Request& request, httplib::Response& response,
                                 const std::string& name);
// A non-empty field of a form body (URL-encoded or multipart), never of the URL's query;
// otherwise answers 400 and gives nothing.
std::optional<std::string> FormField(const httplib::Request& request, httplib::Response& response,
                                     const std::string& name);

// A whole number 0..2^31-1 of a query field; answers 400 otherwise.
std::optional<std::size_t> Count(const httplib::Request& request, httplib::Response& response, const char* name);

// A UTC time as "YYYY-MM-DDTHH:MM:SSZ", which sorts as its text.
std::string Date(std::chrono::system_clock::time_point at);

} // namespace standin::Reply
