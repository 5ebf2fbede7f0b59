/*
 * Reads emitters from an XML property list through a family of read overloads, chosen by the type
 * of the field to fill. Each checks the node it gets and throws Broken on a mismatch, which load
 * turns into a report and an empty result, so a file counts wholly or not at all. Fields that are
 * left out keep their defaults, except the picture, which is required.
 */
#include "engine/particles/Emitter.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

struct Broken {};

/// No effect needs more, and a count or a rate far beyond it would hang the drawing.
constexpr float largestNumber = 1e5;

// A missing node is null and has the type PLIST_NONE, so absent items, and the null root of a file
// that does not parse, fail here too.
plist_t expect(plist_t value, plist_type type) {
    if (plist_get_node_type(value) != type)
        throw Broken{};
    return value;
}

std::string text(plist_t value) {
    return plist_get_string_ptr(expect(value, PLIST_STRING), nullptr);
}

void read(plist_t value, float& number) {
    if (plist_get_node_type(value) == PLIST_UINT) {
        uint64_t bits = 0;
        plist_get_uint_val(value, &bits);
        // Going through a signed type brings negative whole numbers back from their unsigned bits.
        number = static_cast<int64_t>(bits);
    } else {
        double real = 0;
        plist_get_real_val(expect(value, PLIST_REAL), &real);
        number = real;
    }
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    if (!(std::abs(number) <= largestNumber))
        throw Broken{};
}

void read(plist_t value, int& count) {
    float number = 0;
    read(value, number);
    // Drops the fraction, so 2.7 becomes 2. The limit on the number keeps it within the range of
    // int.
    count = number;
}

void read(plist_t value, bool& flag) {
    flag = plist_bool_val_is_true(expect(value, PLIST_BOOLEAN));
}

void read(plist_t value, Vec2& pair) {
    read(plist_array_get_item(expect(value, PLIST_ARRAY), 0), pair.x);
    read(plist_array_get_item(value, 1), pair.y);
}

// A single number stands for both ends: 3 gives 3 to 3, while an array of 2 and 5 gives 2 to 5.
void read(plist_t value, Emitter::Range& range) {
    const bool isPair = plist_get_node_type(value) == PLIST_ARRAY;
    read(isPair ? plist_array_get_item(value, 0) : value, range.least);
    read(isPair ? plist_array_get_item(value, 1) : value, range.most);
}

void read(plist_t value, Color& color) {
    // "#ff8000" gives 255, 128 and 0. "#fff" fills only two parts and is refused.
    if (std::sscanf(text(value).c_str(), "#%2hhx%2hhx%2hhx", &color.red, &color.green, &color.blue) != 3)
        throw Broken{};
}

// Declared ahead of the template, whose argument-dependent look-up would not find it in the
// unnamed namespace.
void read(plist_t value, Emitter& emitter);

template <class Item>
void read(plist_t value, std::vector<Item>& items) {
    items.resize(plist_array_get_size(expect(value, PLIST_ARRAY)));
    for (size_t i = 0; i < items.size(); ++i)
        read(plist_array_get_item(value, i), items[i]);
}

void read(plist_t value, Emitter& emitter) {
    emitter.picture = textures().get(text(plist_dict_get_item(expect(value, PLIST_DICT), "picture")));
    // Starts at 1 for the picture. A key that no field call knows leaves this below the
    // dictionary's size, so a misspelt name breaks the file instead of being ignored.
    size_t understood = 1;
    const auto field = [&](const char* key, auto& target) {
        if (plist_t item = plist_dict_get_item(value, key)) {
            read(item, target);
            ++understood;
        }
    };
    field("rate", emitter.rate);
    field("count", emitter.count);
    field("delay", emitter.delay);
    field("duration", emitter.duration);
    field("life", emitter.life);
    field("origin", emitter.origin);
    field("spread", emitter.spread);
    field("angle", emitter.angle);
    field("speed", emitter.speed);
    field("ring", emitter.ring);
    field("gravity", emitter.gravity);
    field("drag", emitter.drag);
    field("size", emitter.size);
    field("endScale", emitter.endScale);
    field("rotation", emitter.rotation);
    field("spin", emitter.spin);
    field("aligned", emitter.aligned);
    field("colors", emitter.colors);
    field("opacity", emitter.opacity);
    field("fadeIn", emitter.fadeIn);
    field("fadeOut", emitter.fadeOut);
    if (understood != plist_dict_get_size(value))
        throw Broken{};
}

} // namespace

std::vector<Emitter> Emitter::load(const std::string& file) {
    const std::string xml = files().readPackaged(file);
    plist_t root = nullptr;
    plist_from_xml(xml.data(), xml.size(), &root);
    // Frees the tree also when a read throws.
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, plist_free);
    try {
        std::vector<Emitter> emitters;
        read(root, emitters);
        return emitters;
    } catch (Broken) {
        reportMissing(file);
        return {};
    }
}

} // namespace engine
