#pragma once

#include "engine/render/Texture.h"

#include <map>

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

private:
    std::shared_ptr<Texture> load(const std::string& picture) const;

    bool doubleDensity;
    std::launch decoding;
    std::map<std::string, std::shared_ptr<Texture>> cache;
    std::vector<std::weak_ptr<Texture>> undrawn;
};

TextureCache& textures();

} // namespace engine
