/*
 * Reads parts of a request into optionals and writes JSON answers. A reader that finds nothing
 * usable has already answered 400 through Error, which itself goes through Json, so a handler only
 * has to return on an empty result. No state is kept between calls.
 */
#include "tools/standin/Reply.h"

#include "engine/json/JsonUtility.h"

#include <charconv>
#include <ctime>
#include <cstdint>
#include <limits>

namespace standin::Reply {

void Json(httplib::Response& response, const standin::Json& body, int status) {
    response.status = status;
    // With the replace handler, invalid UTF-8 in a string comes out as U+FFFD; the default handler
    // would throw while the answer is being written.
    response.set_content(body.dump(-1, ' ', false, standin::Json::error_handler_t::replace), "application/json");
}

void Error(httplib::Response& response, int status, const std::string& message) {
    Json(response, {{"status", status}, {"message", message}}, status);
}

std::optional<standin::Json> JsonObject(const httplib::Request& request, httplib::Response& response) {
    auto body = engine::JsonUtility::Parse(request.body);
    if (!body) {
        Error(response, 400, "the body is not a JSON object (" + body.error() + ")");
        return std::nullopt;
    }
    if (!body->is_object()) {
        Error(response, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    // The move takes the document out of the parse result; returning *body plainly would copy it.
    return std::move(*body);
}

std::optional<std::string> FormField(const httplib::Request& request, httplib::Response& response,
                                     const std::string& name) {
    std::string value;
    if (request.is_multipart_form_data()) {
        if (request.has_file(name)) value = request.get_file_value(name).content;
    } else if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::Params fields;
        httplib::detail::parse_query_text(request.body, fields);
        if (auto found = fields.find(name); found != fields.end()) value = found->second;
    }
    if (value.empty()) {
        Error(response, 400, "missing " + name);
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> Field(const httplib::Request& request, httplib::Response& response,
                                 const std::string& name) {
    std::string value = request.get_param_value(name.c_str());
    if (value.empty()) {
        Error(response, 400, "missing " + name);
        return std::nullopt;
    }
    return value;
}

std::optional<std::size_t> Count(const httplib::Request& request, httplib::Response& response, const char* name) {
    const std::string text = request.get_param_value(name);
    std::size_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12a" parses as 12 but stops before the "a". "-1" and "
    // 5" fail at once, and 2147483648 parses but exceeds the limit.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        value > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        Error(response, 400, std::string(name) + " must be a whole number");
        return std::nullopt;
    }
    return value;
}

std::string Date(std::chrono::system_clock::time_point at) {
    const std::time_t time = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    // gmtime_r fills the caller's struct, so worker threads don't share gmtime's static one.
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace standin::Reply
