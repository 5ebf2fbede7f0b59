#pragma once

#include "engine/render/Image.h"

#include <future>
#include <vector>

struct SDL_Texture;

namespace engine {

/// A picture to draw. Its size is known at once; its pixels are only waited for when it is first drawn.
class Texture {
public:
    using Pixels = std::future<std::optional<Image>>;

    Texture(std::string name, Vec2 size, Pixels pixels);

    /// `density` is the image's pixels to a point.
    static std::shared_ptr<Texture> of(Image image, float density = 1);
    /// None when the bytes are not a picture of at most `pixelLimit` pixels. Its pixels are no more than `largest`,
    /// as `Image::decode` gives them, which also gives up once `stop` is asked for.
    static std::shared_ptr<Texture> decode(std::string_view bytes, int pixelLimit = Image::mostPixels,
                                           Vec2 largest = {Image::longestSide, Image::longestSide},
                                           const std::stop_token& stop = {});

    /// In points.
    const Vec2 size;

private:
    friend class Renderer;
    friend class TextureCache;

    std::string name;
    Pixels pending;
    /// Once uploaded: the picture and, as far as they were needed, its halvings.
    std::vector<std::shared_ptr<SDL_Texture>> levels;
    Vec2 pixelSize;
    Rect covers;
    bool isOpaque = false;
};

} // namespace engine
