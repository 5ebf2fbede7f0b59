#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace tests {

/// Serves the sample site on loopback, and misbehaves at the paths where it is told to.
class WebServer {
public:
    enum class Security { None, SelfSigned };
    /// A body that is cut off ends early, before the length that was announced for it; one without a length is only
    /// ended by closing the connection, so that however little of it was sent, it seems whole.
    enum class Delivery { Whole, CutOff, WithoutLength, Endless, Held };

    struct Answer {
        std::string body{};
        int status = 200;
        /// One that is held is only sent after `release`.
        Delivery delivery = Delivery::Whole;
        std::string redirect{};
    };

    /// Nobody listens here.
    static constexpr char refusingUrl[] = "http://127.0.0.1:1";

    explicit WebServer(Security security = Security::None);
    ~WebServer();

    std::string url(const std::string& path = "") const { return origin + path; }
    void answer(const std::string& path, Answer answer);
    void release();
    /// The paths asked for so far that begin like this, in order.
    std::vector<std::string> requests(std::string_view beginning = "") const;

private:
    /// False for a path that is left to the site.
    bool respond(const std::string& path, httplib::Response& response);

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    mutable std::mutex mutex;
    std::condition_variable releasing;
    bool isReleased = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> asked;
    std::jthread listener;
};

/// A file of the sample site, by its path on the server.
std::string siteFile(const std::string& path);

} // namespace tests
