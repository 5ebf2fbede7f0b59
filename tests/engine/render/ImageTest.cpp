#include "tests/support/Pictures.h"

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

TEST(Image, ADrawingInTheCommentOfABrokenJpegIsNotDecoded) {
    std::string comment = R"(<svg width="3000" height="3000"><rect width="9" height="9"/></svg>)";
    comment.resize(0x101 - 2, ' ');
    const std::string file = "\xff\xd8\xff\xfe\x01\x01" + comment + "\xff\xc0\x01\x01\x08\x01\x01\x01\x01";
    EXPECT_FALSE(Image::decode(file, 300 * 300).has_value());
}

} // namespace
} // namespace tests
