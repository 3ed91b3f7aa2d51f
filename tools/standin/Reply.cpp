#include "tools/standin/Reply.h"

namespace standin::Reply {

void Json(httplib::Response& response, const standin::Json& body, int status) {
    response.status = status;
    response.set_content(body.dump(-1, ' ', false, standin::Json::error_handler_t::replace), "application/json");
}

void Error(httplib::Response& response, int status, const std::string& message) {
    Json(response, {{"status", status}, {"message", message}}, status);
}

std::optional<standin::Json> JsonObject(const httplib::Request& request, httplib::Response& response) {
    standin::Json body = standin::Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Error(response, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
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

} // namespace standin::Reply
