/*
 * Checks how pictures are decoded, shrunk, trimmed and encoded, and that bad, oversized or stopped
 * work yields no picture. Most inputs are made here: libpng writes files of a chosen kind, while
 * raw chunks are put together by hand to claim what they do not hold. Decoded pixels are compared
 * with known colours or with libpng's own simplified reading. Two tests also run under a counter
 * of allocations, which can refuse large ones, to see how much memory is asked for and what
 * happens without it.
 */
#include "tests/support/Allocations.h"
#include "tests/support/Pictures.h"
#include "tools/harness/Simulation.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>

namespace tests {
namespace {

using namespace engine;

std::string jpeg() {
    return Image::blank({16, 16}).value().encode(ImageFormat::Jpeg);
}

std::string jpegClaiming(std::string_view heightAndWidth) {
    // The marker ff c0 starts the frame header of a baseline JPEG. Five bytes on, past the marker,
    // a length of two bytes and the sample depth, stand height and width in two bytes each,
    // highest byte first. The file must hold that marker.
    std::string file = jpeg();
    return file.replace(file.find("\xff\xc0") + 5, 4, heightAndWidth);
}

TEST(Image, OnlySoundPicturesOfASensibleSizeDecode) {
    constexpr int pixelLimit = 300 * 300;
    // This has exactly as many pixels as the limit allows, so that one more row is too many.
    const std::string sound = png({300, 300}, ink::red);
    ASSERT_TRUE(Image::decode(sound, pixelLimit) && Image::decode(jpeg(), pixelLimit));

    // 0x10000 by 0x10000 is 2^32 pixels, which would be 0 in 32 bits and pass for a small area. A
    // width of 0xffffffff is -1 when taken as signed.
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
    // Just 20,000 pixels, so it is the length of a side and not the area that is refused.
    EXPECT_FALSE(Image::decode(png({20'000, 1}, ink::red)).has_value()) << "too long for a texture";
}

/// A PNG file of one row, with the channels that `format` names for each pixel.
std::string pngOfRow(png_uint_32 format, const std::vector<png_byte>& channels) {
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    // One byte a channel, so the size of a pixel in bytes is its number of channels: six bytes of
    // RGB are two pixels.
    file.width = channels.size() / PNG_IMAGE_PIXEL_SIZE(format);
    file.height = 1;
    file.format = format;
    png_alloc_size_t size = 0;
    // Given no memory, the call just reports in `size` how many bytes the file takes; the second
    // call then writes them.
    png_image_write_to_memory(&file, nullptr, &size, false, channels.data(), 0, nullptr);
    std::string bytes(size, 0);
    EXPECT_TRUE(png_image_write_to_memory(&file, bytes.data(), &size, false, channels.data(), 0, nullptr));
    return bytes;
}

TEST(Image, EveryKindOfPngDecodesToPremultipliedColours) {
    // White at alpha 128 becomes 0x80808080, as each colour is multiplied by its alpha, and red at
    // alpha 0 loses its colour altogether. The files without an alpha channel must come out as
    // opaque.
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

/// How a PNG file stores its pixels, and what it says of their colours.
struct PngKind {
    int colorType, bitDepth;
    // Adds a tRNS chunk: alphas for a palette, or else one colour that counts as transparent.
    bool hasTransparency = false;
    int interlace = PNG_INTERLACE_NONE;
    /// In hundred thousandths; none without.
    png_fixed_point gamma = 0;
    bool isSrgb = false;
};

/// Of pixels of every value that the kind can hold, the same every time.
std::string pngOf(const PngKind& kind, int width, int height) {
    const bool isPalette = kind.colorType == PNG_COLOR_TYPE_PALETTE;
    // Grey has one channel, colour two more and alpha another, so RGBA has four. A palette's type
    // also carries the colour bit, but its pixels are single indices and so it needs a case of its
    // own.
    const int channels =
        isPalette ? 1
                  : 1 + 2 * bool(kind.colorType & PNG_COLOR_MASK_COLOR) + bool(kind.colorType & PNG_COLOR_MASK_ALPHA);
    // Rounded up, since a row starts on a whole byte: 13 pixels of 2 bits are 26 bits and take 4
    // bytes.
    const size_t rowBytes = (size_t(width) * channels * kind.bitDepth + 7) / 8;
    // The seed depends on type and depth alone. An interlaced file and its plain twin thus hold
    // the same pixels, palette and alphas, which the comparison of the two relies on. The order of
    // the draws below matters for the same reason.
    std::minstd_rand random(kind.colorType * 100 + kind.bitDepth);
    std::vector<png_byte> data(rowBytes * height);
    std::ranges::generate(data, [&] { return png_byte(random()); });

    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp png, png_bytep bytes, size_t count) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(bytes), count);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // As many as the indices can name, so that no random pixel points beyond the palette. The cap
    // is for 16 bits, where there is no palette.
    const int entries = std::min(1 << kind.bitDepth, 256);
    std::vector<png_color> palette(entries);
    std::vector<png_byte> alphas(entries);
    for (png_color& entry : palette)
        entry = {png_byte(random()), png_byte(random()), png_byte(random())};
    std::ranges::generate(alphas, [&] { return png_byte(random()); });
    if (isPalette)
        png_set_PLTE(png, info, palette.data(), entries);
    // The first pixel's colour is the transparent one.
    const auto first = [&](int channel) {
        // Samples of 16 bits are stored highest byte first. Smaller ones are packed from the top
        // of the byte, so the first pixel of 4 bits is the byte shifted right by 4. Greys read
        // further bytes for green and blue, which their transparency does not use.
        return kind.bitDepth == 16 ? data[2 * channel] << 8 | data[2 * channel + 1]
                                   : data[channel] >> (8 - std::min(kind.bitDepth, 8));
    };
    png_color_16 transparent{};
    transparent.red = transparent.gray = first(0);
    transparent.green = first(1);
    transparent.blue = first(2);
    // Just the first half of a palette gets an alpha, and entries beyond those given count as
    // opaque, so both sorts occur.
    if (kind.hasTransparency)
        png_set_tRNS(png, info, alphas.data(), isPalette ? entries / 2 : 1, &transparent);
    if (kind.gamma)
        png_set_gAMA_fixed(png, info, kind.gamma);
    if (kind.isSrgb)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // These point into `data`, which has to stay as it is until the file is written.
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = data.data() + y * rowBytes;
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// As libpng's simplified reading gives it, premultiplied.
Image decodedInOneCall(const std::string& file) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&header, file.data(), file.size()));
    // Reading the header fills in the file's own format, so the wanted one is set after it. It
    // asks for the bytes red, green, blue, alpha, which a little-endian number holds as ABGR.
    header.format = PNG_FORMAT_RGBA;
    std::vector<uint32_t> straight(header.width * header.height);
    EXPECT_TRUE(png_image_finish_read(&header, nullptr, straight.data(), 0, nullptr));
    // The surface borrows the pixels of `straight` and does not copy them, so it must not be used
    // once this function returns.
    return Image::convert(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), header.width, header.height, 32,
                                                             header.width * 4, SDL_PIXELFORMAT_ABGR8888))
        .value();
}

TEST(Image, EveryKindOfPngDecodesToTheColoursThatLibpngGivesForItInOneCall) {
    const PngKind kinds[] = {
        {PNG_COLOR_TYPE_PALETTE, 8},     {PNG_COLOR_TYPE_PALETTE, 8, true}, {PNG_COLOR_TYPE_PALETTE, 2, true},
        {PNG_COLOR_TYPE_PALETTE, 4},     {PNG_COLOR_TYPE_GRAY, 1},          {PNG_COLOR_TYPE_GRAY, 2},
        {PNG_COLOR_TYPE_GRAY, 4, true},  {PNG_COLOR_TYPE_GRAY, 8},          {PNG_COLOR_TYPE_GRAY, 8, true},
        {PNG_COLOR_TYPE_GRAY, 16},       {PNG_COLOR_TYPE_GRAY, 16, true},   {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {PNG_COLOR_TYPE_GRAY_ALPHA, 16}, {PNG_COLOR_TYPE_RGB, 8},           {PNG_COLOR_TYPE_RGB, 8, true},
        {PNG_COLOR_TYPE_RGB, 16},        {PNG_COLOR_TYPE_RGB, 16, true},    {PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {PNG_COLOR_TYPE_RGB_ALPHA, 16},
    };
    // Both gammas are in hundred thousandths: PNG_FP_1 is 1.0, and 10 / 22 of it is 45454, about 1
    // / 2.2.
    const std::function<void(PngKind&)> variants[] = {
        [](PngKind&) {},
        [](PngKind& kind) { kind.interlace = PNG_INTERLACE_ADAM7; },
        [](PngKind& kind) { kind.gamma = PNG_FP_1; },
        [](PngKind& kind) { kind.gamma = PNG_FP_1 * 10 / 22; },
        [](PngKind& kind) { kind.isSrgb = true; },
    };
    for (const PngKind& plain : kinds)
        for (const auto& vary : variants) {
            PngKind kind = plain;
            vary(kind);
            const std::string name = testing::PrintToString(std::tuple(
                kind.colorType, kind.bitDepth, kind.hasTransparency, kind.interlace, kind.gamma, kind.isSrgb));
            // With an odd width, rows of fewer than 8 bits a pixel end within a byte, and the
            // passes of an interlaced file differ in size.
            const std::string file = pngOf(kind, 13, 11);
            const std::optional<Image> image = Image::decode(file);
            ASSERT_TRUE(image) << name;
            // libpng's one call mixes up the rows of an interlaced file of 16 bits a channel; this one, as all the
            // others, decodes as the same pixels stored row after row.
            const Image expected = decodedInOneCall(pngOf({.colorType = kind.colorType,
                                                           .bitDepth = kind.bitDepth,
                                                           .hasTransparency = kind.hasTransparency,
                                                           .gamma = kind.gamma,
                                                           .isSrgb = kind.isSrgb},
                                                          13, 11));
            // Must hold before the rows are compared, which would otherwise read beyond the
            // smaller picture.
            ASSERT_EQ(image->size(), expected.size()) << name;
            EXPECT_EQ(image->isOpaque, expected.isOpaque) << name;
            // The offsets take rows to follow each other without padding, 13 pixels of 4 bytes.
            // Comparing row by row tells where a difference lies.
            for (int y = 0; y < 11; ++y)
                EXPECT_EQ(0, std::memcmp(static_cast<uint32_t*>(image->surface().pixels) + y * 13,
                                         static_cast<uint32_t*>(expected.surface().pixels) + y * 13, 13 * 4))
                    << name << " in row " << y;
        }
}

TEST(Image, IsShrunkOnceWhereItIsLargerThanItIsShown) {
    const Image source = halves({400, 300}, ink::red, ink::blue);
    const std::string lossless = source.encode(ImageFormat::Png);
    const std::string jpeg = harness::progressiveJpeg(source);
    // Each side is shrunk by itself, so the proportions may change. For 100 by 60, two eighths of
    // 400 by 300 give 100 by 75, and a second step brings 75 down to 60; 200 by 150 is four
    // eighths exactly. A side that already fits is never enlarged, and a broken limit such as 99.5
    // is rounded up to 100.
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
        // Red at a quarter and blue at three quarters of the width show that the picture was
        // squeezed and not cropped.
        EXPECT_THAT(pixelAt(*image, kept * Vec2{0.25, 0.5}), LooksLike(ink::red)) << name;
        EXPECT_THAT(pixelAt(*image, kept * Vec2{0.75, 0.5}), LooksLike(ink::blue)) << name;
        EXPECT_TRUE(image->isOpaque) << name;
    }

    // Columns are black and white by turns, so halving the width puts one of each into every
    // pixel. Picking one of the two instead of mixing them would give pure black or white.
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
        // The margin is 4 pixels, but not beyond the picture: ink of 6 by 4 keeps 14 by 12, while
        // 3 by 4 in a corner gains on two sides and keeps 7 by 8. Without ink one pixel is left.
        Vec2 kept;
    };
    for (const auto& [name, size, ink, kept] : std::initializer_list<Case>{
             {"a small mark", {40, 30}, {{13, 7}, {19, 11}}, {14, 12}},
             {"at a corner", {40, 30}, {{0, 26}, {3, 30}}, {7, 8}},
             {"a full row", {17, 30}, {{0, 12}, {17, 13}}, {17, 9}},
             {"all ink", {9, 5}, {{0, 0}, {9, 5}}, {9, 5}},
             {"no ink at all", {40, 30}, {}, {1, 1}},
         }) {
        // Green holds x and blue holds y, so every inked pixel has a colour of its own and a shift
        // by even one pixel shows.
        const auto colour = [&](Vec2 at) { return ink.contains(at) ? 0xff000000 | int(at.x) << 8 | int(at.y) : 0; };
        std::optional<Image> image = Image::decode(png(size, colour));
        ASSERT_TRUE(image) << name;
        image->trim();
        ASSERT_EQ(image->size(), kept) << name;
        // `covers` is in fractions of the untrimmed picture, so multiplying by the old size gives
        // the pixels that were kept. A picture without ink still covers its whole old area, though
        // it is now one pixel.
        const Rect covers{image->covers.min * size, image->covers.max * size};
        EXPECT_EQ(covers.size(), ink.isEmpty() ? size : kept) << name;
        for (float y = 0.5; y < kept.y; ++y)
            for (float x = 0.5; x < kept.x; ++x)
                ASSERT_EQ(pixelAt(*image, {x, y}), colour(covers.min + Vec2{x, y})) << name << " at " << x << ", " << y;
    }
}

TEST(Image, AJpegOfFourChannelsIsReadAsInkOnWhite) {
    // A channel of 255 means no ink. Each of the first three is darkened by the fourth: 255 with a
    // fourth of 128 gives 0x80, and 0 stays 0, hence 0xff008080 in the next line.
    EXPECT_THAT(pixelAt(Image::decode(harness::inkJpeg({255, 0, 0, 255})).value(), {4, 4}), LooksLike(ink::red));
    EXPECT_THAT(pixelAt(Image::decode(harness::inkJpeg({0, 255, 255, 128})).value(), {4, 4}), LooksLike(0xff008080));
}

TEST(Image, AJpegIsNotDecodedOnceItsDecodingIsToStop) {
    const Image picture = halves({64, 64}, ink::red, ink::blue);
    // The two kinds of JPEG are both tried, each with a stop source of its own, as a stop cannot
    // be taken back.
    for (const std::string& file : {harness::progressiveJpeg(picture), harness::baselineJpeg(picture)}) {
        std::stop_source stop;
        EXPECT_TRUE(Image::decode(file, Image::mostPixels, picture.size(), stop.get_token()).has_value());
        stop.request_stop();
        EXPECT_FALSE(Image::decode(file, Image::mostPixels, picture.size(), stop.get_token()).has_value());
    }
}

TEST(Image, NoPngIsDecodedNorAnyPictureShrunkOrEncodedAsPngOnceThatIsToStop) {
    const Image picture = halves({64, 48}, ink::red, ink::blue);
    const std::string files[] = {
        picture.encode(ImageFormat::Png),
        pngOf({.colorType = PNG_COLOR_TYPE_RGB_ALPHA, .bitDepth = 8, .interlace = PNG_INTERLACE_ADAM7}, 64, 48),
    };
    std::stop_source stop;
    // Taken before the stop but tied to the same source, so by the time it is used below it
    // reports the stop.
    const std::stop_token going = stop.get_token();
    stop.request_stop();
    for (const std::string& file : files) {
        // Decoding without a token first shows that the file is sound, so the failure after it
        // comes from the stop.
        EXPECT_TRUE(Image::decode(file).has_value());
        EXPECT_FALSE(Image::decode(file, Image::mostPixels, picture.size(), going).has_value());
    }
    EXPECT_TRUE(picture.shrunk({16, 12}).has_value());
    EXPECT_FALSE(picture.shrunk({16, 12}, going).has_value());
    EXPECT_FALSE(picture.encode(ImageFormat::Png).empty());
    // Encoding has no optional to return, so an empty file stands for having been stopped.
    EXPECT_TRUE(picture.encode(ImageFormat::Png, going).empty());
}

std::string bigEndian(uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

/// A chunk of a PNG file, whose length may claim more than it holds.
std::string pngChunk(std::string_view type, std::string_view data, uint32_t claimed) {
    // A chunk is its length, a type of four letters, the data and a checksum. The checksum covers
    // type and data but not the length, which is why it starts 4 bytes in and why a false length
    // leaves it valid.
    std::string chunk = bigEndian(claimed) + std::string(type) + std::string(data);
    return chunk + bigEndian(crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), chunk.size() - 4));
}

std::string pngChunk(std::string_view type, std::string_view data) {
    return pngChunk(type, data, data.size());
}

std::string deflated(std::string_view data) {
    // The most that the packed data can take. The call then sets `size` to what was used, and the
    // rest is cut off.
    uLongf size = compressBound(data.size());
    std::string packed(size, 0);
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                       data.size()),
              Z_OK);
    packed.resize(size);
    return packed;
}

/// Red, 6 by 5 pixels, with `chunks` between its header and its pixels.
std::string redPngWith(const std::string& chunks) {
    // 8 bytes of signature and the 25 of the header chunk: length 4, type 4, data 13 and checksum
    // 4.
    constexpr size_t afterHeader = 33;
    return png({6, 5}, ink::red).insert(afterHeader, chunks);
}

/// The header of an ICC profile of colours on a screen, which libpng takes as sound whatever follows it.
std::string colourProfileHeader(uint32_t length) {
    std::string header = bigEndian(length) + std::string(4, 0) + bigEndian(0x02100000) + "mntrRGB XYZ " +
                         std::string(12, 0) + "acsp" + std::string(28, 0);
    header += bigEndian(0xf6d6) + bigEndian(0x10000) + bigEndian(0xd32d);
    // The header of 128 bytes and a count of tags, which is 0. The length written at the start may
    // claim far more.
    header.resize(132, 0);
    return header;
}

TEST(Image, NoPngMakesItsDecodingAskForMoreThanTheFileHoldsBesideItsPixels) {
    // The greatest length that PNG allows a chunk.
    constexpr uint32_t twoGigabytes = 0x7fffffff;
    const auto claimingTwoGigabytes = [&](std::string_view type, const std::string& start) {
        // Keeps length, type and the start of the data but drops the checksum, so the picture's
        // own chunks that follow are taken for data of this one.
        return redPngWith(pngChunk(type, start, twoGigabytes).substr(0, 8 + start.size()));
    };
    std::string texts;
    // Eight texts of 4,000,000 spaces inflate to 32 MB but pack into very little. The zero bytes
    // after the keyword end it and name the compression method; in iTXt the 1 says that the text
    // is compressed, and language and translated keyword are empty.
    for (int text = 0; text < 4; ++text)
        texts += pngChunk("zTXt", std::string("Comment\0\0", 9) + deflated(std::string(4'000'000, ' '))) +
                 pngChunk("iTXt", std::string("Comment\0\1\0\0\0", 12) + deflated(std::string(4'000'000, ' ')));
    const struct {
        std::string name;
        std::string file;
        bool decodes;
    } cases[] = {
        {"text", claimingTwoGigabytes("tEXt", "Comment"), false},
        {"compressed text", claimingTwoGigabytes("zTXt", "Comment"), false},
        {"international text", claimingTwoGigabytes("iTXt", "Comment"), false},
        {"suggested palette", claimingTwoGigabytes("sPLT", "Palette"), false},
        {"calibration", claimingTwoGigabytes("pCAL", "Calibration"), false},
        {"scale", claimingTwoGigabytes("sCAL", "1"), false},
        {"colour profile of 7 MB",
         claimingTwoGigabytes("iCCP", std::string("Screen\0\0", 8) + deflated(colourProfileHeader(7'000'000))), false},
        {"texts that inflate to 32 MB", redPngWith(texts), true},
    };
    const std::string plain = redPngWith("");
    size_t askedForPlain = 0;
    {
        // The scope ends this count before the loop starts its own.
        const Allocations decoding;
        ASSERT_TRUE(Image::decode(plain));
        askedForPlain = decoding.asked;
    }
    for (const auto& [name, file, decodes] : cases) {
        // Nothing that a picture of 30 pixels needs comes near it.
        const Allocations decoding(64 << 20);
        const std::optional<Image> image = Image::decode(file);
        EXPECT_EQ(image.has_value(), decodes) << name;
        // A file may ask for as many more bytes as it is longer than the plain one. Making room
        // for the claimed 2 GB, or for the inflated texts, would go far beyond that.
        EXPECT_LE(decoding.asked, askedForPlain + file.size() - plain.size()) << name;
        if (image) {
            EXPECT_THAT(pixelAt(*image, {3, 2}), LooksLike(ink::red)) << name;
        }
    }
}

TEST(Image, APictureWhosePixelsCannotBeHadIsNone) {
    constexpr Vec2 size{512, 256};
    const Image picture = halves(size, ink::red, ink::blue);
    const std::string png = picture.encode(ImageFormat::Png);
    const std::string interlaced =
        pngOf({.colorType = PNG_COLOR_TYPE_RGB, .bitDepth = 16, .interlace = PNG_INTERLACE_ADAM7}, 512, 256);
    const std::string progressive = harness::progressiveJpeg(picture);
    const std::string baseline = harness::baselineJpeg(picture);
    const auto decodes = [](const std::string& file, Vec2 largest = {Image::longestSide, Image::longestSide}) {
        // Holds the file by reference, so it has to be given a string that outlives the table of
        // cases, not a temporary one.
        return [&file, largest] { return Image::decode(file, Image::mostPixels, largest).has_value(); };
    };
    const auto shrinks = [&] { return picture.shrunk({300, 100}).has_value(); };
    // Of three bytes a pixel, it can be had where one of four cannot.
    const auto converts = [&] {
        return Image::convert(SDL_CreateRGBSurfaceWithFormat(0, 512, 256, 24, SDL_PIXELFORMAT_RGB24)).has_value();
    };
    const auto isMade = [&] { return Image::blank(size).has_value(); };
    const auto encodesAsJpeg = [&] { return !picture.encode(ImageFormat::Jpeg).empty(); };
    // The two cases of JPEG encoding differ in the limit alone. At 512 by 256 pixels of 4 bytes,
    // 524,288, the copy of the pixels is refused; at twice that the copy can be had and the larger
    // room for the file cannot.
    const struct {
        std::string name;
        /// Whose pixels cannot be had.
        Vec2 refused;
        std::function<bool()> succeeds;
    } cases[] = {
        {"PNG", size, decodes(png)},
        {"interlaced PNG of 16 bits a channel", size, decodes(interlaced)},
        {"progressive JPEG", size, decodes(progressive)},
        {"baseline JPEG", size, decodes(baseline)},
        {"JPEG scaled as it is decoded", size / 2, decodes(baseline, size / 2)},
        {"shrunk", {300, 100}, shrinks},
        {"converted", size, converts},
        {"blank", size, isMade},
        {"JPEG encoding, its straight copy", size, encodesAsJpeg},
        {"JPEG encoding, the room for its file", size * Vec2{2, 1}, encodesAsJpeg},
    };
    for (const auto& [name, refused, succeeds] : cases) {
        // Success with memory to spare comes first, so that the failure below can be put down to
        // the limit.
        EXPECT_TRUE(succeeds()) << name;
        const size_t bytes = refused.x * refused.y * 4;
        const Allocations scarce(bytes);
        EXPECT_FALSE(succeeds()) << name;
        // Had it failed for another reason, it would not have asked for that much.
        EXPECT_GE(scarce.asked, bytes) << name << " was not asked for";
    }
}

TEST(Image, ADrawingInTheCommentOfABrokenJpegIsNotDecoded) {
    std::string comment = R"(<svg width="3000" height="3000"><rect width="9" height="9"/></svg>)";
    // The comment's length field says 0x101 and counts its own two bytes, so 255 are left for the
    // text, padded with spaces.
    comment.resize(0x101 - 2, ' ');
    // None of these bytes is zero, at which a literal would end. The frame claims 257 by 257
    // pixels, 66,049, which is within the limit of 90,000, so its size is no reason to refuse it.
    const std::string file = "\xff\xd8\xff\xfe\x01\x01" + comment + "\xff\xc0\x01\x01\x08\x01\x01\x01\x01";
    EXPECT_FALSE(Image::decode(file, 300 * 300).has_value());
}

} // namespace
} // namespace tests
