/*
 * Runs an HTTP or HTTPS server on its own thread inside the test process. Each request passes
 * through `respond` first, which notes its path and plays the answer set for it, or leaves it to
 * the mounted site folder. The test's thread and the server's threads share the answers, the noted
 * paths and the release flag, all under one mutex. A release lasts: later held answers go out at
 * once.
 */
#include "tests/support/WebServer.h"

#include "engine/storage/Files.h"

#include <httplib.h>

namespace tests {
namespace {

constexpr char siteFolder[] = SOURCE_DIR "/site";
constexpr char loopback[] = "127.0.0.1";
constexpr char anyContent[] = "application/octet-stream";

/// All is well with its certificate, except that nobody vouches for it.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(loopback), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The signature
    // covers the fields, so signing comes last.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so its dates give a client no reason to
    // refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

WebServer::WebServer(Security security)
    : server(security == Security::None ? std::make_unique<httplib::Server>() : selfSignedServer()) {
    // A client that heeds this variable connects directly, even where the environment sets a
    // proxy.
    setenv("no_proxy", loopback, true);
    server->set_mount_point("/", siteFolder);
    // A connection that is kept open would hold up the end of the test.
    server->set_keep_alive_max_count(1);
    server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        using enum httplib::Server::HandlerResponse;
        return respond(request.path, response) ? Handled : Unhandled;
    });
    // The system picks a free port, so servers can run side by side. The origin can only be put
    // together once it is known.
    const int port = server->bind_to_any_port(loopback);
    if (port < 0)
        throw std::runtime_error("cannot listen on loopback");
    origin = std::string(security == Security::None ? "http://" : "https://") + loopback + ':' + std::to_string(port);
    listener = std::jthread([this] { server->listen_after_bind(); });
    while (!server->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    // A handler still waiting on a held answer would keep the listener from ending. `listener` is
    // the last member, so it is joined before anything that its thread uses is destroyed.
    release();
    server->stop();
}

void WebServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
}

void WebServer::release() {
    const std::lock_guard lock(mutex);
    isReleased = true;
    releasing.notify_all();
}

std::vector<std::string> WebServer::requests(std::string_view beginning) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> found = asked;
    std::erase_if(found, [&](const std::string& path) { return !path.starts_with(beginning); });
    return found;
}

bool WebServer::respond(const std::string& path, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before the answer is looked up or held, so a test can see that a request has arrived
    // while its answer is still waiting.
    asked.push_back(path);
    if (!answers.contains(path))
        return false;
    // A copy, because the wait below gives up the mutex, and `answer` may replace the entry
    // meanwhile.
    const Answer answer = answers.at(path);
    releasing.wait(lock, [&] { return answer.delivery != Delivery::Held || isReleased; });

    response.status = answer.status;
    if (!answer.redirect.empty()) {
        response.set_redirect(answer.redirect);
    } else if (answer.delivery == Delivery::CutOff) {
        // Announces one byte more than there is: for a body of 10 bytes the length says 11, and
        // returning false then ends the transfer.
        response.set_content_provider(answer.body.size() + 1, anyContent, [answer](size_t, size_t, auto& sink) {
            sink.write(answer.body.data(), answer.body.size());
            return false;
        });
    } else if (answer.delivery == Delivery::WithoutLength) {
        response.set_content_provider(anyContent, [answer](size_t, auto& sink) {
            sink.write(answer.body.data(), answer.body.size());
            sink.done();
            return true;
        });
    } else if (answer.delivery == Delivery::Endless) {
        // Sends 65536 spaces at a time and never calls `done`; it stops when a write fails, as
        // when the client hangs up.
        response.set_chunked_content_provider(anyContent, [spaces = std::string(1 << 16, ' ')](size_t, auto& sink) {
            return sink.write(spaces.data(), spaces.size());
        });
    } else {
        response.set_content(answer.body, anyContent);
    }
    return true;
}

std::string siteFile(const std::string& path) {
    // The path has to begin with a slash, since nothing is put between it and the folder.
    return engine::readWhole(siteFolder + path);
}

} // namespace tests
