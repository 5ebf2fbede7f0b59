/*
 * Builds a rig from two packaged texts, an atlas of named picture regions and a JSON skeleton. The
 * atlas comes first because attachments look up their regions in it. The skeleton is then read in
 * the order bones, attachments, slots, curves, animations, as each part refers by name to earlier
 * ones. If the atlas does not parse or a lookup throws, the file is reported and the caller gets
 * an empty rig.
 */
#include "engine/skeleton/Rig.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <sstream>

namespace engine {
namespace {

float numberOr(float fallback, const Json& object, const char* key) {
    return object.HasMember(key) ? object[key].GetFloat() : fallback;
}

Rig::Placement readPlacement(const Json& object) {
    return {{numberOr(0, object, "x"), numberOr(0, object, "y")},
            {numberOr(1, object, "scaleX"), numberOr(1, object, "scaleY")},
            numberOr(0, object, "rotation")};
}

// A missing member reads as an empty object. `none` is static because the returned view still
// refers to it after the return.
Json::ConstObject membersOf(const Json& object, const char* key) {
    static const Json none(rapidjson::kObjectType);
    return (object.HasMember(key) ? object[key] : none).GetObject();
}

/// Resolves the names in the files to indices. An unknown name throws, like a wrong type.
class RigReader {
public:
    Rig rig;

    // Expects the picture's name, then five words for each region: name, x, y, width, height. An
    // empty text or a region cut short gives false.
    bool readAtlas(const std::string& text) {
        std::istringstream lines(text);
        std::string name;
        if (!(lines >> name))
            return false;
        rig.picture = textures().get(name);
        for (Vec2 corner, size; lines >> name;) {
            if (!(lines >> corner.x >> corner.y >> size.x >> size.y))
                return false;
            // The atlas counts y downwards from the top, the rig upwards from the bottom. In a
            // picture 100 high, a region at y 10 with height 20 has its lower edge at 100 - 10 -
            // 20 = 70.
            const Vec2 lowerLeft{corner.x, rig.picture->size.y - corner.y - size.y};
            regions[name] = {lowerLeft, lowerLeft + size};
        }
        return true;
    }

    void readSkeleton(const Json& root) {
        for (const Json& bone : root["bones"].GetArray()) {
            // The parent is looked up among the bones read so far, so it must stand earlier in the
            // file. Skeleton::paintSelf relies on this order.
            rig.bones.push_back({indexIn(bones, bone, "parent"), readPlacement(bone)});
            bones[bone["name"].GetString()] = rig.bones.size() - 1;
        }
        for (const auto& [name, attachment] : root["attachments"].GetObject()) {
            // An attachment that names no region uses the region of its own name.
            const Json& region = attachment.HasMember("region") ? attachment["region"] : name;
            attachments[name.GetString()] = rig.attachments.size();
            rig.attachments.push_back({regions.at(region.GetString()), readPlacement(attachment)});
        }
        for (const Json& slot : root["slots"].GetArray()) {
            slots[slot["name"].GetString()] = rig.slots.size();
            rig.slots.push_back({bones.at(slot["bone"].GetString()), indexIn(attachments, slot, "attachment")});
        }
        for (const auto& [name, points] : membersOf(root, "curves"))
            curves[name.GetString()] =
                bezier(points[0].GetFloat(), points[1].GetFloat(), points[2].GetFloat(), points[3].GetFloat());
        for (const auto& [name, animation] : root["animations"].GetObject())
            rig.animations[name.GetString()] = readAnimation(animation);
    }

private:
    using Index = std::map<std::string, size_t>;

    static std::optional<size_t> indexIn(const Index& index, const Json& name) {
        return name.IsNull() ? std::nullopt : std::optional(index.at(name.GetString()));
    }

    // A missing key and a null both give nothing, while an unknown name makes `at` throw.
    static std::optional<size_t> indexIn(const Index& index, const Json& object, const char* key) {
        return object.HasMember(key) ? indexIn(index, object[key]) : std::nullopt;
    }

    Rig::Animation readAnimation(const Json& source) const {
        Rig::Animation animation;
        // Sized for the whole rig, so bones and slots that the animation leaves out can still be
        // indexed.
        animation.bones.resize(rig.bones.size());
        animation.slots.resize(rig.slots.size());
        for (const auto& [name, motion] : membersOf(source, "bones"))
            animation.bones[bones.at(name.GetString())] = {
                readKeys(motion, "rotate", 1), readKeys(motion, "translate", 2), readKeys(motion, "scale", 2)};
        for (const auto& [name, changes] : membersOf(source, "slots"))
            for (const Json& change : changes.GetArray())
                animation.slots[slots.at(name.GetString())][change[0].GetFloat()] = indexIn(attachments, change[1]);
        return animation;
    }

    // A key is its time, its values, then optionally a curve name. With one value, [0.5, 90,
    // "stepped"] has size 3 > 2, so the curve is key[2], and 90 fills both x and y.
    std::vector<Rig::Key> readKeys(const Json& motion, const char* timeline, unsigned valueCount) const {
        std::vector<Rig::Key> keys;
        if (motion.HasMember(timeline))
            for (const Json& key : motion[timeline].GetArray())
                keys.push_back({key[0].GetFloat(),
                                {key[1].GetFloat(), key[valueCount].GetFloat()},
                                curves.at(key.Size() > valueCount + 1 ? key[valueCount + 1].GetString() : "linear")});
        return keys;
    }

    std::map<std::string, Rect> regions;
    // "stepped" stays at 0, which holds a key's value until the next key.
    std::map<std::string, Ease> curves{{"linear", linear}, {"stepped", [](float) { return 0.f; }}};
    // Refers into `rig`, so the bone names leave with it; the other indices serve only while
    // reading.
    Index& bones = rig.boneNames;
    Index attachments;
    Index slots;
};

} // namespace

Rig Rig::load(const Files& names) {
    RigReader reader;
    if (!reader.readAtlas(files().readPackaged(names.atlas))) {
        reportMissing(names.atlas);
        return {};
    }
    try {
        reader.readSkeleton(parseJson(files().readPackaged(names.skeleton)));
        // A member is not moved by a plain return; without std::move the whole rig would be
        // copied.
        return std::move(reader.rig);
    } catch (const std::logic_error&) {
        reportMissing(names.skeleton);
        return {};
    }
}

} // namespace engine
