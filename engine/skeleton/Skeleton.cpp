/*
 * Poses a rig at the present time of its animation and draws it. A timer advances the time every
 * frame, play sets it back to zero, and painting works out the pose afresh from it. Keys are laid
 * over the rest pose: offsets and angles are added, scales multiplied. Until an animation is
 * played, the rest pose shows.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/platform/Log.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

Vec2 valueAt(float time, const std::vector<Rig::Key>& keys, Vec2 neutral) {
    if (keys.empty())
        return neutral;
    // Needs keys sorted by time. `next` is strictly later than `time`, so the division below never
    // has a zero divisor. With linear keys of 10 at 1 s and 20 at 3 s, 2 s gives 10 + 10 * 0.5 =
    // 15.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Rig::Key::time);
    if (next == keys.begin())
        return next->value;
    const Rig::Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return last.value + (next->value - last.value) * last.curve((time - last.time) / (next->time - last.time));
}

} // namespace

Skeleton::Skeleton(const Rig::Files& files) : rig(Rig::load(files)) {
    scheduleEveryFrame("time", [this] { time += frameInterval; });
}

void Skeleton::play(const std::string& name) {
    const auto found = rig.animations.find(name);
    // An unknown name leaves the current animation and its time as they were.
    if (found == rig.animations.end())
        return warn("There is no animation called %s", name.c_str());
    animation = &found->second;
    time = 0_s;
}

void Skeleton::startFurther(const std::string& bone, Vec2 offset) {
    const auto found = rig.boneNames.find(bone);
    if (found == rig.boneNames.end())
        return warn("There is no bone called %s", bone.c_str());
    // Only the first key moves, so later keys still lead to the same places. The change is made in
    // the rig itself, and repeated calls add up.
    for (auto& [name, motions] : rig.animations)
        if (std::vector<Rig::Key>& keys = motions.bones[found->second].translate; !keys.empty())
            keys.front().value = keys.front().value + offset;
}

Transform Skeleton::poseOf(size_t bone) const {
    Rig::Placement pose = rig.bones[bone].rest;
    if (animation) {
        const Rig::BoneMotion& motion = animation->bones[bone];
        pose.position = pose.position + valueAt(time.count(), motion.translate, {0, 0});
        pose.scale = pose.scale * valueAt(time.count(), motion.scale, {1, 1});
        pose.rotation += valueAt(time.count(), motion.rotate, {0, 0}).x;
    }
    return Transform::placing(pose.position, pose.scale, pose.rotation);
}

Rig::Shown Skeleton::shownIn(size_t slot) const {
    if (animation) {
        const auto& changes = animation->slots[slot];
        // The latest change at or before the present time counts, and one that holds nothing hides
        // the slot. Before the first change the rest applies.
        if (const auto next = changes.upper_bound(time.count()); next != changes.begin())
            return std::prev(next)->second;
    }
    return rig.slots[slot].rest;
}

void Skeleton::paintSelf(Canvas& canvas, const Transform& toScreen) const {
    std::vector<Transform> boneToScreen;
    // The size so far is the index of the bone in hand; its parent's transform is already in the
    // list.
    for (const Rig::Bone& bone : rig.bones)
        boneToScreen.push_back((bone.parent ? boneToScreen[*bone.parent] : toScreen) * poseOf(boneToScreen.size()));

    // An empty rig has no slots, so its null picture is never reached.
    for (size_t slot = 0; slot < rig.slots.size(); ++slot) {
        const Rig::Shown shown = shownIn(slot);
        const Vec2 pictureSize = rig.picture->size;
        if (!shown || pictureSize.x == 0)
            continue;
        const auto& [region, on] = rig.attachments[*shown];
        // From right to left: stretch to the whole picture, bring the region's centre to the
        // attachment's position, then follow the bone.
        canvas.add({.texture = rig.picture.get(),
                    .transform = boneToScreen[rig.slots[slot].bone] *
                                 Transform::placing(on.position, on.scale, on.rotation, region.centre()) *
                                 Transform::placing({}, pictureSize),
                    .part = {region.min / pictureSize, region.max / pictureSize}});
    }
}

} // namespace engine
