/*
 * Passes requests from any calling thread to one worker that drives libcurl's multi interface, and
 * answers through futures. A Transfer enters the waiting list under the mutex, then the worker
 * splices it into its own running list, performs it and fulfils its promise. While the worker
 * runs, other threads use the multi handle only to wake it. A transfer abandoned at shutdown
 * leaves its future with a broken promise.
 */
#include "engine/net/Downloader.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

class Downloader::Transfer {
public:
    Transfer(const std::string& url, Limits limits) : bodyLimit(limits.bodyBytes) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count() * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a transfer waits for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { curl_easy_cleanup(easy); }

    void finish(CURLcode result) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.code);
        // A completed transfer still fails on any status outside 200 to 299: 204 / 100 is 2 and
        // passes, 404 / 100 is 4 and does not.
        if (result == CURLE_OK && response.code / 100 != 2)
            result = CURLE_HTTP_RETURNED_ERROR;
        response.succeeded = result == CURLE_OK;
        if (!response.succeeded)
            response.error = curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
        promise.set_value(std::move(response));
    }

    CURL* const easy = curl_easy_init();
    std::promise<HttpResponse> promise;

private:
    static size_t receive(char* bytes, size_t /*always 1*/, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which finish
        // reports as an exceeded file size. A body of exactly bodyLimit bytes still passes.
        if (transfer.response.body.size() + count > transfer.bodyLimit)
            return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    size_t bodyLimit;
    HttpResponse response;
};

Downloader::Downloader() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

Downloader::~Downloader() {
    worker.request_stop();
    // Comes after the stop request, so that the woken loop sees it; otherwise the worker could
    // sleep on for up to a minute.
    curl_multi_wakeup(multi);
    worker.join();
    waiting.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

std::future<HttpResponse> Downloader::get(const std::string& url, Limits limits) {
    const std::lock_guard lock(mutex);
    // The future is taken under the lock, since the worker may finish and erase the transfer as
    // soon as it can reach the list.
    std::future<HttpResponse> answer = waiting.emplace_back(url, limits).promise.get_future();
    curl_multi_wakeup(multi);
    return answer;
}

void Downloader::work(const std::stop_token& stop) {
    constexpr int longestSleepMs = 60'000;
    std::list<Transfer> running;
    while (!stop.stop_requested()) {
        {
            const std::lock_guard lock(mutex);
            for (Transfer& transfer : waiting)
                curl_multi_add_handle(multi, transfer.easy);
            // Splicing moves no Transfer in memory, so the pointer to itself that each gave
            // libcurl stays good.
            running.splice(running.end(), waiting);
        }
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* done = curl_multi_info_read(multi, &count)) {
            const auto transfer = std::ranges::find(running, done->easy_handle, &Transfer::easy);
            // The message is read before the handle is removed, which invalidates it, and the
            // transfer is erased last, as that frees the handle.
            transfer->finish(done->data.result);
            curl_multi_remove_handle(multi, transfer->easy);
            running.erase(transfer);
        }
        curl_multi_poll(multi, nullptr, 0, longestSleepMs, nullptr);
    }
    for (Transfer& transfer : running)
        curl_multi_remove_handle(multi, transfer.easy);
}

} // namespace engine
