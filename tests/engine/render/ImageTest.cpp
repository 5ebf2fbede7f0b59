#include "tests/support/Pictures.h"
#include "tools/harness/Simulation.h"

#include <png.h>

namespace tests {
namespace {

using namespace engine;

std::string jpeg() {
    return Image({16, 16}).encode(ImageFormat::Jpeg);
}

std::string jpegClaiming(std::string_view heightAndWidth) {
    std::string file = jpeg();
    return file.replace(file.find("\xff\xc0") + 5, 4, heightAndWidth);
}

TEST(Image, OnlySoundPicturesOfASensibleSizeDecode) {
    constexpr int pixelLimit = 300 * 300;
    const std::string sound = png({300, 300}, ink::red);
    ASSERT_TRUE(Image::decode(sound, pixelLimit) && Image::decode(jpeg(), pixelLimit));

    const std::map<std::string, std::string> files{
        {"empty", ""},
        {"only a signature", sound.substr(0, 8)},
        {"cut off", sound.substr(0, sound.size() / 2)},
        {"a row too many", png({300, 301}, ink::red)},
        {"no pixels", pngClaiming(0, 0)},
        {"absurd PNG", pngClaiming(60'000, 60'000)},
        {"area beyond 32 bits", pngClaiming(0x10000, 0x10000)},
        {"negative width", pngClaiming(0xffffffff, 1)},
        {"absurd JPEG", jpegClaiming("\xf0\x01\xf0\x01")},
        {"drawing", R"(<svg width="60000" height="60000"/>)"},
    };
    for (const auto& [name, bytes] : files)
        EXPECT_FALSE(Image::decode(bytes, pixelLimit).has_value()) << name;
    EXPECT_FALSE(Image::decode(png({20'000, 1}, ink::red)).has_value()) << "too long for a texture";
}

/// A PNG file of one row, with the channels that `format` names for each pixel.
std::string pngOfRow(png_uint_32 format, const std::vector<png_byte>& channels) {
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    file.width = channels.size() / PNG_IMAGE_PIXEL_SIZE(format);
    file.height = 1;
    file.format = format;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&file, nullptr, &size, false, channels.data(), 0, nullptr);
    std::string bytes(size, 0);
    EXPECT_TRUE(png_image_write_to_memory(&file, bytes.data(), &size, false, channels.data(), 0, nullptr));
    return bytes;
}

TEST(Image, EveryKindOfPngDecodesToPremultipliedColours) {
    const struct {
        std::string name;
        std::string file;
        Pixel left, right;
        bool isOpaque;
    } cases[] = {
        {"colour", pngOfRow(PNG_FORMAT_RGB, {255, 0, 0, 0x33, 0x66, 0x99}), ink::red, 0xff336699, true},
        {"colour and alpha", pngOfRow(PNG_FORMAT_RGBA, {255, 255, 255, 128, 0, 0, 255, 0}), 0x80808080, ink::none,
         false},
        {"grey", pngOfRow(PNG_FORMAT_GRAY, {0x40, 255}), 0xff404040, ink::white, true},
        {"grey and alpha", pngOfRow(PNG_FORMAT_GA, {255, 128, 0, 255}), 0x80808080, ink::black, false},
    };
    for (const auto& [name, file, left, right, isOpaque] : cases) {
        const std::optional<Image> image = Image::decode(file);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->size(), (Vec2{2, 1})) << name;
        EXPECT_THAT(pixelAt(*image, {0.5, 0.5}), LooksLike(left)) << name;
        EXPECT_THAT(pixelAt(*image, {1.5, 0.5}), LooksLike(right)) << name;
        EXPECT_EQ(image->isOpaque, isOpaque) << name;
    }
}

TEST(Image, IsShrunkOnceWhereItIsLargerThanItIsShown) {
    const Image source = halves({400, 300}, ink::red, ink::blue);
    const std::string lossless = source.encode(ImageFormat::Png);
    const std::string jpeg = harness::progressiveJpeg(source);
    const struct {
        std::string name;
        std::string file;
        Vec2 largest, kept;
    } cases[] = {
        {"PNG", lossless, {100, 60}, {100, 60}},
        {"JPEG, by eighths and then the rest", jpeg, {100, 60}, {100, 60}},
        {"JPEG, by eighths alone", jpeg, {200, 150}, {200, 150}},
        {"on one side only", lossless, {1000, 100}, {400, 100}},
        {"to whole pixels", jpeg, {99.5, 59.2}, {100, 60}},
        {"not at all", jpeg, {400, 300}, {400, 300}},
    };
    for (const auto& [name, file, largest, kept] : cases) {
        const std::optional<Image> image = Image::decode(file, Image::mostPixels, largest);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->size(), kept) << name;
        EXPECT_THAT(pixelAt(*image, kept * Vec2{0.25, 0.5}), LooksLike(ink::red)) << name;
        EXPECT_THAT(pixelAt(*image, kept * Vec2{0.75, 0.5}), LooksLike(ink::blue)) << name;
        EXPECT_TRUE(image->isOpaque) << name;
    }

    const std::string stripes = png({8, 2}, [](Vec2 point) { return int(point.x) % 2 ? ink::white : ink::black; });
    const Image shrunk = Image::decode(stripes, Image::mostPixels, {4, 2}).value();
    for (const float x : {0.5, 1.5, 2.5, 3.5})
        EXPECT_THAT(pixelAt(shrunk, {x, 0.5}), LooksLike(0xff808080)) << "each pixel is the mean of what it covers";
}

TEST(Image, IsTrimmedToItsInkAndAMarginWithEveryPixelKept) {
    struct Case {
        const char* name;
        Vec2 size;
        /// Inked, with y up.
        Rect ink;
        Vec2 kept;
    };
    for (const auto& [name, size, ink, kept] : std::initializer_list<Case>{
             {"a small mark", {40, 30}, {{13, 7}, {19, 11}}, {14, 12}},
             {"at a corner", {40, 30}, {{0, 26}, {3, 30}}, {7, 8}},
             {"a full row", {17, 30}, {{0, 12}, {17, 13}}, {17, 9}},
             {"all ink", {9, 5}, {{0, 0}, {9, 5}}, {9, 5}},
             {"no ink at all", {40, 30}, {}, {1, 1}},
         }) {
        const auto colour = [&](Vec2 at) { return ink.contains(at) ? 0xff000000 | int(at.x) << 8 | int(at.y) : 0; };
        std::optional<Image> image = Image::decode(png(size, colour));
        ASSERT_TRUE(image) << name;
        image->trim();
        ASSERT_EQ(image->size(), kept) << name;
        const Rect covers{image->covers.min * size, image->covers.max * size};
        EXPECT_EQ(covers.size(), ink.isEmpty() ? size : kept) << name;
        for (float y = 0.5; y < kept.y; ++y)
            for (float x = 0.5; x < kept.x; ++x)
                ASSERT_EQ(pixelAt(*image, {x, y}), colour(covers.min + Vec2{x, y})) << name << " at " << x << ", " << y;
    }
}

TEST(Image, AJpegOfFourChannelsIsReadAsInkOnWhite) {
    EXPECT_THAT(pixelAt(Image::decode(harness::inkJpeg({255, 0, 0, 255})).value(), {4, 4}), LooksLike(ink::red));
    EXPECT_THAT(pixelAt(Image::decode(harness::inkJpeg({0, 255, 255, 128})).value(), {4, 4}), LooksLike(0xff008080));
}

TEST(Image, AJpegIsNotDecodedOnceItsDecodingIsToStop) {
    const Image picture = halves({64, 64}, ink::red, ink::blue);
    for (const std::string& file : {harness::progressiveJpeg(picture), harness::baselineJpeg(picture)}) {
        std::stop_source stop;
        EXPECT_TRUE(Image::decode(file, Image::mostPixels, picture.size(), stop.get_token()).has_value());
        stop.request_stop();
        EXPECT_FALSE(Image::decode(file, Image::mostPixels, picture.size(), stop.get_token()).has_value());
    }
}

TEST(Image, ADrawingInTheCommentOfABrokenJpegIsNotDecoded) {
    std::string comment = R"(<svg width="3000" height="3000"><rect width="9" height="9"/></svg>)";
    comment.resize(0x101 - 2, ' ');
    const std::string file = "\xff\xd8\xff\xfe\x01\x01" + comment + "\xff\xc0\x01\x01\x08\x01\x01\x01\x01";
    EXPECT_FALSE(Image::decode(file, 300 * 300).has_value());
}

} // namespace
} // namespace tests
