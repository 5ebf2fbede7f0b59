#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/Rig.h"

namespace engine {

/// Shows a rig and plays its animations.
class Skeleton : public Node {
public:
    explicit Skeleton(const Rig::Files& files);

    /// Plays an animation once and holds its last pose.
    void play(const std::string& name);
    /// Moves where each animation has the bone begin, as for an entrance from beyond the edge of a wider screen.
    void startFurther(const std::string& bone, Vec2 offset);

protected:
    void paintSelf(Canvas& canvas, const Transform& toScreen) const override;

private:
    Transform poseOf(size_t bone) const;
    Rig::Shown shownIn(size_t slot) const;

    Rig rig;
    const Rig::Animation* animation = nullptr;
    Seconds time{};
};

} // namespace engine
