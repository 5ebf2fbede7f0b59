#pragma once

#include "engine/action/Seconds.h"
#include "engine/net/HttpResponse.h"

#include <future>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

/// Runs HTTP transfers side by side on one thread of its own, and abandons them at once when it is destroyed.
class Downloader {
public:
    struct Limits {
        Seconds time = 15_s;
        size_t bodyBytes = 8 << 20;
    };

    Downloader();
    ~Downloader();

    std::future<HttpResponse> get(const std::string& url, Limits limits);

private:
    class Transfer;

    void work(const std::stop_token& stop);

    void* multi;
    std::mutex mutex;
    std::list<Transfer> waiting;
    std::jthread worker;
};

} // namespace engine
