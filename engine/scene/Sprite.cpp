/*
 * Draws a texture as one quad over the node's size, which setPicture takes from the picture.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"

namespace engine {

void Sprite::setPicture(const std::string& picture) {
    pictureName = picture;
    shown = textures().get(picture);
    size = shown->size;
}

// Placing with `size` as the scale stretches a unit quad over the node; opacity 255 becomes 1.
void Sprite::paintSelf(Canvas& canvas, const Transform& toScreen) const {
    if (shown && !shownPart().isEmpty())
        canvas.add({.texture = shown.get(),
                    .transform = toScreen * Transform::placing({}, size),
                    .part = shownPart(),
                    .opacity = opacity / opaque,
                    .pictureName = pictureName});
}

} // namespace engine
