#pragma once

#include "engine/particles/Emitter.h"
#include "engine/scene/Node.h"

namespace engine {

/// A particle system. It keeps no particles: each one's flight follows from its number and the system's age, so a
/// system costs nothing while it is not drawn, and a stream is in full flow whenever it is shown.
/// One without a stream removes itself when its last particle is gone.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);

    void setTexture(const std::shared_ptr<Texture>& picture);

protected:
    void paintSelf(Canvas& canvas, const Transform& toScreen) const override;

private:
    std::vector<Emitter> emitters;
    uint32_t seed;
    Seconds age{};
};

} // namespace engine
