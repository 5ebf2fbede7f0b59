/*
 * Makes textures out of images already in memory by handing each over in a future that is ready at
 * once.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(std::string name, Vec2 size, Pixels pixels)
    : size(size), name(std::move(name)), pending(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::of(Image image, float density) {
    // At density 2, an image 200 pixels wide is 100 points wide. The size has to be read before
    // the image is moved away.
    const Vec2 size = image.size() / density;
    std::promise<std::optional<Image>> ready;
    ready.set_value(std::move(image));
    return std::make_shared<Texture>("", size, ready.get_future());
}

std::shared_ptr<Texture> Texture::decode(std::string_view bytes, int pixelLimit, Vec2 largest,
                                         const std::stop_token& stop) {
    std::optional<Image> image = Image::decode(bytes, pixelLimit, largest, stop);
    return image ? of(std::move(*image)) : nullptr;
}

} // namespace engine
