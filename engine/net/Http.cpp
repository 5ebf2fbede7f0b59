/*
 * Keeps a list of requests, each with its future answer, and hands answers over only when deliver
 * or deliverAll is called. An answer goes straight to its handler or, for a prepared request,
 * through runAside first. Even a refused address gets a future, filled at once, so no handler runs
 * inside get.
 */
#include "engine/net/Http.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isWebAddress(std::string_view url) {
    std::string scheme(url.substr(0, url.find("://")));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The size check refuses a bare "http": without "://" the scheme is the whole address, 4
    // characters of 4.
    return (scheme == "http" || scheme == "https") && scheme.size() < url.size() &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

bool Http::Request::isWanted() const {
    const auto node = requester.lock();
    return node && node->isLive();
}

// Runs once for each request, because get empties the future. It blocks if the answer has not
// arrived, which deliverAll relies on.
void Http::Request::hand() {
    if (!isWanted())
        return;
    if (onAnswer)
        return onAnswer(answer.get());
    runAside(*requester.lock(), [prepare = std::move(prepare), answer = answer.get()](const std::stop_token& stop) {
        return prepare(answer, stop);
    });
}

void Http::get(const std::string& url, const Node& requester, Handler onAnswer, size_t mostBytes) {
    send(url, {.requester = requester.watch(), .onAnswer = std::move(onAnswer)}, mostBytes);
}

void Http::getPrepared(const std::string& url, const Node& requester, Preparation prepare) {
    send(url, {.requester = requester.watch(), .prepare = std::move(prepare)}, limits.bodyBytes);
}

void Http::send(const std::string& url, Request sent, size_t mostBytes) {
    Request& request = requests.emplace_back(std::move(sent));
    if (isWebAddress(url)) {
        if (!downloader)
            downloader.emplace();
        request.answer =
            downloader->get(url, {.time = limits.time, .bodyBytes = std::min(limits.bodyBytes, mostBytes)});
    } else {
        std::promise<HttpResponse> refusal;
        refusal.set_value({.error = "Not an http or https address"});
        request.answer = refusal.get_future();
    }
}

void Http::deliver() {
    std::list<Request> arrived;
    // The iterator steps on before its request is spliced away. Ready requests leave the list
    // before any handler runs, so one sent by a handler waits for a later call.
    for (auto next = requests.begin(); next != requests.end();)
        if (const auto request = next++; request->answer.wait_for(0_s) == std::future_status::ready)
            arrived.splice(arrived.end(), requests, request);
    deliverInOrder(arrived);
}

void Http::deliverAll() {
    deliverInOrder(requests);
}

void Http::deliverInOrder(std::list<Request>& queue) {
    // The front request stays in the list while it is handed over; a handler may append to the
    // same list meanwhile without disturbing it.
    for (; !queue.empty(); queue.pop_front())
        queue.front().hand();
}

} // namespace engine
