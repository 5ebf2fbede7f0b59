#pragma once

#include "engine/net/Downloader.h"
#include "engine/scene/Node.h"

#include <limits>

namespace engine {

/// Fetches off the main loop and answers on it.
class Http {
public:
    using Handler = std::function<void(const HttpResponse&)>;
    /// Works on an answer on a thread of its own, and gives what is then to be done on the main loop, if anything. It
    /// may give up once it is asked to stop, as `runAside` tells.
    using Preparation = std::function<Callback(const HttpResponse&, const std::stop_token&)>;

    Downloader::Limits limits;

    /// The answer comes at the start of a later frame, and is dropped unless `requester` is still live then. One whose
    /// body is longer than `mostBytes` fails.
    void get(const std::string& url, const Node& requester, Handler onAnswer,
             size_t mostBytes = std::numeric_limits<size_t>::max());
    /// As `get`, with the answer prepared first, aside from the main loop.
    void getPrepared(const std::string& url, const Node& requester, Preparation prepare);
    /// Hands over the answers that have arrived.
    void deliver();
    /// Waits for and hands over every answer, also to the requests that those lead to. One that is to be prepared is
    /// then left to its work aside.
    void deliverAll();

private:
    struct Request {
        std::weak_ptr<Node> requester;
        Handler onAnswer{};
        Preparation prepare{};
        std::future<HttpResponse> answer{};

        bool isWanted() const;
        void hand();
    };

    void send(const std::string& url, Request request, size_t mostBytes);
    static void deliverInOrder(std::list<Request>& queue);

    /// Started by the first real request.
    std::optional<Downloader> downloader;
    std::list<Request> requests;
};

Http& http();

/// Whether an address begins with http:// or https:// and is free of control characters.
bool isWebAddress(std::string_view url);

} // namespace engine
