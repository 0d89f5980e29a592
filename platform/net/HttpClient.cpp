/*
 * Wraps HttpClient::Get so that the final body lands in a string capped at Limit bytes, and drops
 * the transfer when a larger length is announced or more bytes arrive.
 */
#include "platform/net/HttpClient.h"

namespace lh::net {

HttpResult GetString(HttpClient& Client, const HttpRequest& Request, std::string& Body, std::size_t Limit,
                     std::function<void(std::string_view)> Log, std::function<bool()> LogBody) {
    Body.clear();
    HttpHandlers handlers;
    handlers.OnWorkBegin = [Limit](int64_t announced) { return announced <= int64_t(Limit); };
    handlers.OnWork = [&Body, Limit](std::string_view data, int64_t) {
        const std::size_t room = Limit - Body.size();
        Body.append(data.substr(0, room));
        // With Limit 10, Body at 8 and 5 bytes arriving, 2 bytes are kept and false drops the
        // connection.
        return data.size() <= room;
    };
    handlers.OnLog = std::move(Log);
    handlers.LogBody = std::move(LogBody);
    return Client.Get(Request, handlers);
}

}  // namespace lh::net
