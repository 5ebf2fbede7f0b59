#pragma once

#include "engine/action/Ease.h"
#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// A jointed figure and its animations, as its files describe them. docs/assets.md explains those.
struct Rig {
    struct Files {
        std::string skeleton;
        std::string atlas;
    };
    struct Placement {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
    };
    struct Bone {
        std::optional<size_t> parent;
        Placement rest;
    };
    struct Attachment {
        /// In the atlas picture, in points and with y up.
        Rect region;
        Placement placement;
    };
    /// An index into `attachments`, or nothing to show.
    using Shown = std::optional<size_t>;
    struct Slot {
        size_t bone;
        Shown rest;
    };
    struct Key {
        float time;
        /// A rotation uses only x.
        Vec2 value;
        Ease curve;
    };
    struct BoneMotion {
        std::vector<Key> rotate;
        std::vector<Key> translate;
        std::vector<Key> scale;
    };
    struct Animation {
        /// One for each bone.
        std::vector<BoneMotion> bones;
        /// For each slot, what it shows from when on.
        std::vector<std::map<float, Shown>> slots;
    };

    std::shared_ptr<Texture> picture;
    std::vector<Bone> bones;
    std::map<std::string, size_t> boneNames;
    std::vector<Attachment> attachments;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;

    /// An empty rig when a file is missing or broken.
    static Rig load(const Files& files);
};

} // namespace engine
