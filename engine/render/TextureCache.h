#pragma once

#include "engine/render/Texture.h"

#include <deque>
#include <list>
#include <map>
#include <mutex>

namespace engine {

/// The pictures of the package, by file name.
class TextureCache {
public:
    /// `magnification` is how much larger than their size in points pictures will mostly be drawn. With
    /// `decodeAhead` they are decoded on other threads from the moment they are asked for; without, when first drawn.
    TextureCache(float magnification, bool decodeAhead);

    /// A picture that is missing is reported, and has no size.
    std::shared_ptr<Texture> get(const std::string& picture);
    /// The pictures that have been asked for and not dropped since.
    std::vector<std::string> held() const;
    /// Drops the textures that nothing else holds.
    void purge();
    /// The pictures whose pixels are decoded but not yet uploaded, in the order in which they were asked for.
    std::vector<std::shared_ptr<Texture>> decoded();
    /// Pictures asked for from now on are not decoded ahead until `resumeDecoding`, so that a scene that is being
    /// replaced can let go of its own first.
    void holdDecoding();
    /// Those asked for while decoding was held, which have not started to decode.
    std::vector<std::string> heldBackFromDecoding() const;
    /// Starts what was held back. The pictures of `first` are decoded, and then uploaded, before the others and in
    /// that order.
    void resumeDecoding(const std::vector<const Texture*>& first = {});

private:
    using Decoding = std::packaged_task<std::optional<Image>()>;

    std::shared_ptr<Texture> load(const std::string& picture);
    void start(Decoding decoding);
    void forgetFinishedDecoders();

    bool doubleDensity;
    bool decodesAhead;
    bool isHeld = false;
    std::map<std::string, std::shared_ptr<Texture>> cache;
    std::vector<std::weak_ptr<Texture>> undrawn;
    std::vector<std::pair<std::weak_ptr<Texture>, Decoding>> heldBack;
    /// The decodings that wait for a slot, oldest first.
    std::deque<Decoding> waiting;
    std::mutex waitingGuard;
    /// Each ends when the decoding that it took from `waiting` is done.
    std::list<std::future<void>> decoders;
};

TextureCache& textures();

} // namespace engine
