#include "engine/render/FontCache.h"

#include "engine/storage/Files.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

/// Text is always set at double density; the renderer scales it down cleanly.
constexpr int density = 2;
/// More bytes than this would not fit a screen, nor a texture.
constexpr size_t longestText = 120;

} // namespace

struct FontCache::Face {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
};

FontCache::FontCache() {
    TTF_Init();
}

FontCache::~FontCache() {
    faces.clear();
    TTF_Quit();
}

std::shared_ptr<Texture> FontCache::render(const Font& font, const std::string& text) {
    std::unique_ptr<Face>& face = faces[font];
    if (!face) {
        TTF_Font* opened = TTF_OpenFont(files().packagedPath(font.file).c_str(), font.size * density);
        face = std::make_unique<Face>(Face{{opened, TTF_CloseFont}});
        if (!opened)
            reportMissing(font.file);
    }
    if (!face->font)
        return nullptr;
    std::optional<Image> image = Image::convert(
        TTF_RenderUTF8_Blended(face->font.get(), text.substr(0, longestText).c_str(), {255, 255, 255, 255}));
    return image ? Texture::of(std::move(*image), density) : nullptr;
}

} // namespace engine
