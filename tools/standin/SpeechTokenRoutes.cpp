// The product's route that gives a signed-in child an access token of the speech service, so
// that the app never holds the service's subscription key: the server keeps the key and the
// app's speech requests carry the token.
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"
#include "tools/standin/SpeechTokens.h"

#include <httplib.h>

namespace standin {

void Server::SpeechTokenRoutes() {
    http_->Post("/api/speech/token", [this](const Request& request, Response& response) {
        if (!Authorize(request, response, TokenKind::Child)) return;
        Reply::Json(response, {{"token", speechTokens_->Issue()}, {"expires_in", SpeechTokens::kLifetime.count()}});
    });
}

} // namespace standin
