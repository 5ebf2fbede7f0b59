#pragma once

#include "engine/net/Downloader.h"
#include "engine/scene/Node.h"

namespace engine {

/// Fetches off the main loop and answers on it.
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    Downloader::Limits limits;

    /// The answer comes at the start of a later frame, and is dropped unless `requester` is still live then.
    void get(const std::string& url, const Node& requester, Handler onAnswer);
    /// Hands over the answers that have arrived.
    void deliver();
    /// Waits for and hands over every answer, also to the requests that those lead to.
    void deliverAll();

private:
    struct Request {
        std::weak_ptr<Node> requester;
        Handler onAnswer;
        std::future<HttpResponse> answer;

        bool isWanted() const;
    };

    static void deliverInOrder(std::list<Request>& queue);

    /// Started by the first real request.
    std::optional<Downloader> downloader;
    std::list<Request> requests;
};

Http& http();

/// Whether an address begins with http:// or https:// and is free of control characters.
bool isWebAddress(std::string_view url);

} // namespace engine
