#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "tests/engine/BareEngine.h"

#include <cmath>
#include <malloc.h>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tests {
namespace {

constexpr Vec2 middle{100, 50};

/// All that the process has allocated and not freed, the driver's pictures among it.
size_t heldBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 held = mallinfo2();
    return held.uordblks + held.hblkhd;
#endif
}

class Drawing : public BareEngine {
protected:
    Drawing() {
        pack("flag.png", png({40, 40}, [](Vec2 at) {
                 return at.y > 20 ? ink::red : at.x < 20 ? ink::green : ink::blue;
             }));
    }

    void expectPixels(std::initializer_list<std::pair<Vec2, Pixel>> expected) {
        const Image picture = shot();
        for (const auto& [point, color] : expected)
            EXPECT_THAT(pixelAt(picture, point), LooksLike(color)) << "at " << point.x << ", " << point.y;
    }
};

TEST_F(Drawing, APictureStandsUprightOnItsPixelsAndTurnsClockwise) {
    Sprite& flag = scene->add<Sprite>("flag.png", {{30, 30}});
    expectPixels({{{10, 10}, ink::green}, {{49, 10}, ink::blue}, {{49, 49}, ink::red}});
    expectPixels({{{9, 10}, ink::none}, {{10, 9}, ink::none}, {{50, 49}, ink::none}, {{49, 50}, ink::none}});
    flag.rotation = 90;
    expectPixels({{{20, 40}, ink::green}, {{20, 20}, ink::blue}, {{40, 20}, ink::red}});
}

TEST_F(Drawing, WhatIsBehindShowsThroughOpacityAndHoles) {
    pack("window.png", png(designSize, [](Vec2 at) { return at.x < 100 ? ink::blue : ink::none; }));
    scene->add<Sprite>("flag.png", {{100, 0}, 10});
    Sprite& front = scene->add<Sprite>("window.png", {middle});
    expectPixels({{{50, 50}, ink::blue}, {{150, 50}, ink::red}});
    front.visible = false;
    addBox({.position = middle, .scale = 10, .opacity = 128});
    expectPixels({{middle, 0xffff8080}});
}

TEST_F(Drawing, SoftEdgesHaveNoDarkFringeAtAnyScale) {
    pack("dot.png",
         png({32, 32}, [](Vec2 at) { return std::hypot(at.x - 16, at.y - 16) < 9 ? ink::white : ink::none; }));
    addBox({middle, 10});
    scene->add<Sprite>("dot.png", {.position = {50.3, 50.6}, .scale = 3.3, .rotation = 20});
    scene->add<Sprite>("dot.png", {.position = {150.3, 50.6}, .scale = 0.2});
    const Image picture = shot();
    for (float x = 0; x < designSize.x; ++x)
        ASSERT_THAT(pixelAt(picture, {x, 50}), LooksLike(ink::white)) << "at " << x;
}

TEST_F(Drawing, AFinePatternDrawnSmallTurnsEvenNotJagged) {
    pack("stripes.png", png({128, 128}, [](Vec2 at) { return int(at.x) % 2 ? ink::white : ink::black; }));
    scene->add<Sprite>("stripes.png", {middle, 0.3});
    for (float x = 90; x < 100; ++x)
        expectPixels({{{x, 50}, 0xff808080}});
}

TEST_F(Drawing, ATextureIsFittedWhileAPictureBringsItsSize) {
    Sprite& sprite = addBox({middle});
    sprite.setTexture(textures().get("flag.png"));
    expectPixels({{{91, 46}, ink::green}, {{108, 53}, ink::red}, {{111, 50}, ink::none}, {{100, 56}, ink::none}});
    sprite.setPicture("flag.png");
    expectPixels({{{118, 68}, ink::red}});
}

TEST_F(Drawing, ABarIsRevealedFromTheLeftNotSqueezed) {
    ProgressBar& bar = scene->add<ProgressBar>("flag.png", {{20, 20}});
    expectPixels({{{0, 10}, ink::none}});
    bar.run(progressTo(1_s, 100));
    wait(0.75_s);
    expectPixels({{{18, 10}, ink::green}, {{29, 10}, ink::blue}, {{30, 10}, ink::none}});
    bar.percent = 250;
    expectPixels({{{39, 10}, ink::blue}, {{40, 10}, ink::none}});
}

TEST_F(Drawing, ALargeScreenUsesTheDoubleSetAtTheSameSizeInPoints) {
    pack("2x/box.png", png({40, 20}, ink::red));
    for (const auto& [screen, color] :
         {std::pair{Vec2{200, 100}, ink::white}, {{300, 150}, ink::red}, {{150, 200}, ink::red}}) {
        restart(screen);
        EXPECT_EQ(addBox({middle}).size, (Vec2{20, 10}));
        expectPixels({{{109, 54}, color}, {{110, 54}, ink::none}});
    }
}

TEST_F(Drawing, PicturesAskedForAheadAreUploadedBetweenFramesOneLargeOneAtATime) {
    restart(designSize, true);
    for (const char* large : {"sky.png", "sea.png"})
        pack(large, png({1024, 1024}, [](Vec2 at) { return at.x < 512 ? ink::blue : ink::red; }));
    const std::vector<std::shared_ptr<Texture>> asked = {textures().get("sky.png"), textures().get("sea.png"),
                                                         textures().get("flag.png"), textures().get("box.png")};
    while (textures().decoded().size() < asked.size())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    for (const size_t left : {3, 2, 0}) {
        draw();
        EXPECT_EQ(textures().decoded().size(), left);
    }
    scene->add<Sprite>("flag.png", {{30, 30}});
    expectPixels({{{10, 10}, ink::green}, {{49, 49}, ink::red}});
}

TEST_F(Drawing, APurgeDropsOnlyWhatNothingHolds) {
    const std::weak_ptr<Texture> unused = textures().get("flag.png");
    const Sprite& box = addBox();
    textures().purge();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(textures().get("box.png"), box.texture());
}

TEST_F(Drawing, WhatWasDrawnIntoIsGivenBackOnceItGoes) {
    const auto name = [](float side) { return std::to_string(int(side)) + ".png"; };
    const std::vector<float> sides = {256, 1024, 1280, 1536};
    for (const float side : sides)
        pack(name(side), png({side, side}, [](Vec2 at) { return at.x < 10 ? ink::red : ink::blue; }));
    restart(); // which reads their sizes
    // Each picture is drawn small enough to be halved twice, into halvings of sizes of its own, and then faded out
    // through a still of the whole screen.
    const auto showAndLetGo = [&](float side) {
        scene->add<Sprite>(name(side), {middle, 0.02});
        draw();
        newScene(0.5_s);
        wait(1_s);
        textures().purge();
    };
    showAndLetGo(sides[0]); // and what is built once for drawing into a picture is built
    const size_t before = heldBytes();
    for (size_t next = 1; next < sides.size(); ++next)
        showAndLetGo(sides[next]);
    // The driver lets go of what a frame used once it draws the next ones.
    for (int frame = 0; frame < 3; ++frame)
        draw();
    EXPECT_LT(heldBytes(), before + (2 << 20)) << "of the 6 MB in the halvings";
}

TEST_F(Drawing, WhatWasDrawnIsGivenBackThoughTheDrawingFellBehind) {
    const std::vector<std::string> names = {"a.png", "b.png", "c.png", "d.png"};
    for (const std::string& name : names)
        pack("2x/" + name, png({1024, 1024}, [](Vec2 at) { return at.x < 10 ? ink::red : ink::blue; }));
    restart({1024, 768});
    // Each frame as the game shows it, or waiting until it is drawn, as when the game keeps up.
    const auto show = [&](int count, bool waiting) {
        for (int frame = 0; frame < count; ++frame) {
            draw();
            engine->renderer().present();
            if (waiting)
                engine->renderer().finish();
        }
    };
    show(3, false);
    const size_t before = heldBytes();
    // Frames of four layers over the whole screen, shown as fast as they can be, pile up in the driver.
    for (const std::string& name : names)
        scene->add<Sprite>(name, {.position = middle, .opacity = 128});
    show(6, false);
    newScene();
    frames(1);
    textures().purge();
    show(3, true);
    EXPECT_LT(heldBytes(), before + (2 << 20)) << "of the 16 MB in the pictures";
}

TEST_F(Drawing, MissingAndBrokenFilesAreNamedOnceAndDrawNothing) {
    pack("words.png", "Hello");
    pack("hollow.png", pngClaiming(30, 30));
    for (const char* picture : {"absent.png", "words.png", "hollow.png", "absent.png"})
        scene->add<Sprite>(picture, {middle});
    scene->add<Label>(Label::Style{{"absent.ttf", 20}, {}}, {middle}).setText("Hello");
    expectPixels({{middle, ink::none}});
    expectPixels({{middle, ink::none}});
    EXPECT_THAT(takeMissing(), testing::UnorderedElementsAre("absent.png", "words.png", "hollow.png", "absent.ttf"));
    EXPECT_THAT(heard("log"), testing::Contains(testing::HasSubstr("words.png")));
}

TEST_F(Drawing, ALabelIsAsLargeAsItsTextAndHasItsColor) {
    pack("font.ttf", readWhole(builtPackage() / "Arial_Rounded_MT_Bold.ttf"));
    Label& label = scene->add<Label>(Label::Style{{"font.ttf", 80}, {255, 0, 0}}, {middle});
    label.setText("I");
    const float narrow = label.size.x;
    expectPixels({{middle, ink::red}, {middle + Vec2{narrow, 0}, ink::none}});
    label.setText("III");
    EXPECT_NEAR(label.size.x, 3 * narrow, 3);
    label.setText("");
    expectPixels({{middle, ink::none}});
}

TEST_F(Drawing, ASavedPictureReadsBackAsItWasDrawn) {
    scene->add<Sprite>("flag.png", {{20, 20}});
    addBox({.position = middle, .opacity = 128});
    ASSERT_TRUE(savePicture(stage().paint(), "saved.png", ImageFormat::Png));
    ASSERT_TRUE(savePicture(stage().paint(), "saved.jpg", ImageFormat::Jpeg));
    EXPECT_TRUE(files().read("saved.jpg").starts_with("\xff\xd8"));
    for (const char* file : {"saved.png", "saved.jpg"}) {
        const Image picture = Image::decode(files().read(file)).value();
        EXPECT_EQ(picture.size(), designSize);
        EXPECT_THAT(pixelAt(picture, {10, 35}), LooksLike(ink::red));
    }
    EXPECT_THAT(pixelAt(*Image::decode(files().read("saved.png")), middle), LooksLike(0x80808080));
}

} // namespace
} // namespace tests
