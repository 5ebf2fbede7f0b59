/*
 * Renders the text into a texture when it is set, so that painting only places and tints it.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::setText(const std::string& text) {
    lettering = fonts().render(style.font, text);
    // Without a texture the label takes no space and paints nothing.
    size = lettering ? lettering->size : Vec2{};
}

void Label::paintSelf(Canvas& canvas, const Transform& toScreen) const {
    if (lettering)
        canvas.add({.texture = lettering.get(),
                    .transform = toScreen * Transform::placing({}, size),
                    .tint = style.color,
                    .opacity = opacity / opaque});
}

} // namespace engine
