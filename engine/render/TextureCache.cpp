/*
 * Reads pictures by name and shares one texture for each name, decoding its pixels on other
 * threads or when they are first waited for. A decoding goes from loading straight to a thread, or
 * lies held back until decoding resumes, and its result reaches the texture through a future.
 * Decoder threads touch just the queue of waiting decodings, under its lock; the other lists have
 * no lock, so calls must not overlap.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/DecodingSlot.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float blurredAbove = 1.1;

} // namespace

TextureCache::TextureCache(float magnification, bool decodeAhead)
    : doubleDensity(magnification > blurredAbove), decodesAhead(decodeAhead) {}

std::shared_ptr<Texture> TextureCache::get(const std::string& picture) {
    // A missing picture gets an entry too, so it is read and reported once, not at each request,
    // until it is purged.
    std::shared_ptr<Texture>& texture = cache[picture];
    if (!texture) {
        texture = load(picture);
        undrawn.push_back(texture);
    }
    return texture;
}

void TextureCache::purge() {
    // A count of one is the cache's own. This goes first, so that the weak pointers to what it
    // drops have expired by the next line.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(undrawn, [](const std::weak_ptr<Texture>& asked) { return asked.expired(); });
}

std::vector<std::string> TextureCache::held() const {
    std::vector<std::string> pictures;
    for (const auto& entry : cache)
        pictures.push_back(entry.first);
    return pictures;
}

std::vector<std::shared_ptr<Texture>> TextureCache::decoded() {
    forgetFinishedDecoders();
    // A future is no longer valid once its image was taken, and a missing picture's never was.
    // Both must go before the loop below, as waiting on such a future is undefined.
    std::erase_if(undrawn, [](const std::weak_ptr<Texture>& asked) {
        const auto texture = asked.lock();
        return !texture || !texture->pending.valid();
    });
    std::vector<std::shared_ptr<Texture>> ready;
    for (const std::weak_ptr<Texture>& asked : undrawn)
        if (auto texture = asked.lock();
            texture->pending.wait_for(std::chrono::seconds::zero()) == std::future_status::ready)
            ready.push_back(std::move(texture));
    return ready;
}

void TextureCache::holdDecoding() {
    isHeld = decodesAhead;
}

std::vector<std::string> TextureCache::heldBackFromDecoding() const {
    std::vector<std::string> pictures;
    for (const auto& held : heldBack)
        if (const auto texture = held.first.lock())
            pictures.push_back(texture->name);
    return pictures;
}

void TextureCache::resumeDecoding(const std::vector<const Texture*>& first) {
    isHeld = false;
    if (!first.empty()) {
        // Pictures not in `first` all rank last, and the stable sort keeps their order: with B, A
        // as `first`, A, C, B becomes B, A, C.
        const auto rank = [&first](const std::weak_ptr<Texture>& asked) {
            return std::ranges::find(first, asked.lock().get()) - first.begin();
        };
        std::ranges::stable_sort(heldBack, {}, [&rank](const auto& held) { return rank(held.first); });
        std::ranges::stable_sort(undrawn, {}, rank);
    }
    // A picture that was let go while held back is dropped here without being decoded.
    for (auto& [texture, decoding] : std::exchange(heldBack, {}))
        if (!texture.expired())
            start(std::move(decoding));
}

/// Each thread runs the oldest decoding that waits once it has a slot, so that pictures are decoded in the order in
/// which they were started.
void TextureCache::start(Decoding decoding) {
    {
        // Queued before its thread starts: each thread takes exactly one decoding, so none finds
        // the queue empty.
        const std::scoped_lock lock(waitingGuard);
        waiting.push_back(std::move(decoding));
    }
    decoders.push_back(std::async(std::launch::async, [this] {
        const DecodingSlot slot;
        Decoding oldest = [this] {
            const std::scoped_lock lock(waitingGuard);
            Decoding front = std::move(waiting.front());
            waiting.pop_front();
            return front;
        }();
        // Runs after the lock is released, so that other threads can take theirs meanwhile.
        oldest();
    }));
}

void TextureCache::forgetFinishedDecoders() {
    // Destroying the future of a thread that still runs would block until it ends, so just the
    // finished ones are removed.
    std::erase_if(decoders, [](const std::future<void>& decoder) {
        return decoder.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
    });
}

std::shared_ptr<Texture> TextureCache::load(const std::string& picture) {
    const std::string name = doubleDensity ? "2x/" + picture : picture;
    std::string bytes = files().readPackaged(name);
    const std::optional<Vec2> pixelSize = Image::measure(bytes);
    if (!pixelSize) {
        reportMissing(name);
        return std::make_shared<Texture>(name, Vec2{}, Texture::Pixels{});
    }
    // The file's bytes are let go as soon as they are decoded, not kept with the pixels until they are drawn.
    auto decode = [bytes = std::move(bytes)]() mutable {
        std::optional<Image> image = Image::decode(std::exchange(bytes, {}));
        if (image)
            image->trim();
        return image;
    };
    // A double-density file of 200 by 100 pixels gives 100 by 50 points. Trimming does not change
    // this, as it comes from the file's declared size.
    const Vec2 size = *pixelSize / (doubleDensity ? 2 : 1);
    if (!decodesAhead)
        return std::make_shared<Texture>(name, size, std::async(std::launch::deferred, std::move(decode)));
    Decoding decoding(std::move(decode));
    auto texture = std::make_shared<Texture>(name, size, decoding.get_future());
    if (isHeld)
        heldBack.emplace_back(texture, std::move(decoding));
    else
        start(std::move(decoding));
    return texture;
}

} // namespace engine
