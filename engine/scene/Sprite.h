#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture) { setPicture(picture); }

    /// Shows a picture of the package, and takes its size.
    void setPicture(const std::string& picture);
    /// Shows any texture, fitted to the present size; none shows nothing.
    void setTexture(std::shared_ptr<Texture> fitted) { shown = std::move(fitted); }
    const std::shared_ptr<Texture>& texture() const { return shown; }

protected:
    void paintSelf(Canvas& canvas, const Transform& toScreen) const override;
    /// How much of the picture is drawn, as shares of its size.
    virtual Rect shownPart() const { return unitSquare; }

private:
    std::string pictureName;
    std::shared_ptr<Texture> shown;
};

} // namespace engine
