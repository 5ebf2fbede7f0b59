#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/FontCache.h"
#include "engine/scene/Node.h"

namespace engine {

/// One line of text, as large as the text is.
class Label : public Node {
public:
    struct Style {
        Font font;
        Color color;
    };

    explicit Label(Style style) : style(std::move(style)) {}

    void setText(const std::string& text);

protected:
    void paintSelf(Canvas& canvas, const Transform& toScreen) const override;

private:
    Style style;
    std::shared_ptr<Texture> lettering;
};

} // namespace engine
