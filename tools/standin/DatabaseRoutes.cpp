// The realtime database's service side for tests and scripts/run: a loopback route behind the
// control token given on the command line (its "Authorization" header), which writes, pushes,
// reads and drops connections as the product's server and its class scripts would.
#include "tools/standin/DatabaseTree.h"
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"

#include <httplib.h>

namespace standin {

void Server::DatabaseRoutes() {
    // {"op": "set", "path": P, "data": V}  -> {"ok": true}
    // {"op": "push", "path": P, "data": V} -> {"key": the new child's key}
    // {"op": "get", "path": P}             -> {"data": the node's value}
    // {"op": "drop", "parent": ID}         -> {"dropped": connections closed} (every connection without "parent")
    http_->Post("/control/rtdb", [this](const Request& request, Response& response) {
        if (controlToken_.empty()) return Reply::Error(response, 404, "no control token was given");
        if (request.get_header_value("Authorization") != controlToken_) {
            return Reply::Error(response, 401, "token invalid");
        }
        auto body = Reply::JsonObject(request, response);
        if (!body) return;
        const std::string op = body->value("op", "");
        const std::string path = body->value("path", "");
        const Json data = body->value("data", Json());
        std::string error;
        if (op == "set") {
            if (!tree_->Set(path, data, error)) return Reply::Error(response, 400, error);
            return Reply::Json(response, {{"ok", true}});
        }
        if (op == "push") {
            auto key = tree_->Push(path, data, error);
            if (!key) return Reply::Error(response, 400, error);
            return Reply::Json(response, {{"key", *key}});
        }
        if (op == "get") {
            if (!SplitDatabasePath(path)) return Reply::Error(response, 400, "bad path");
            return Reply::Json(response, {{"data", tree_->Get(path)}});
        }
        if (op == "drop") {
            const std::size_t dropped = tree_->Drop(body->value("parent", ""));
            return Reply::Json(response, {{"dropped", dropped}});
        }
        Reply::Error(response, 400, "unknown op");
    });
}

} // namespace standin
