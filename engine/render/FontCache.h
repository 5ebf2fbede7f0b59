#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

struct Font {
    /// A TrueType file of the package.
    std::string file;
    int size;

    friend auto operator<=>(const Font&, const Font&) = default;
};

class FontCache {
public:
    FontCache();
    FontCache(const FontCache&) = delete;
    ~FontCache();

    /// One line of white text; none when there is nothing to show.
    std::shared_ptr<Texture> render(const Font& font, const std::string& text);

private:
    struct Face;

    std::map<Font, std::unique_ptr<Face>> faces;
};

FontCache& fonts();

} // namespace engine
