/*
 * Puts small pictures, bars and labels into a scene and compares single pixels of the drawn result
 * with the colours that geometry, filtering and blending should give. Pictures are made in code by
 * pack and png, nodes are added to the scene, and a shot is read back in points whose y grows
 * upwards. Later tests follow the textures instead: when they are decoded, uploaded, purged and
 * counted, and what stays attached to OpenGL framebuffers. The last ones cover files that cannot
 * be read, text, and saving what is on the screen, also when the memory for it cannot be had.
 */
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "tests/engine/BareEngine.h"
#include "tests/support/Allocations.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cmath>
#include <thread>

namespace tests {
namespace {

// The centre of the design size, which is 200 by 100 points.
constexpr Vec2 middle{100, 50};

/// What is attached to each framebuffer that SDL keeps for drawing into pictures, 0 for nothing. The driver keeps the
/// pixels of a texture that is attached though it was destroyed.
std::vector<GLint> attachedToFramebuffers() {
    // The functions are looked up at run time, so a GL context must be current when this is
    // called; the caller skips its test where there is none.
    const auto function = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto isFramebuffer = reinterpret_cast<GLboolean (*)(GLuint)>(function("glIsFramebuffer"));
    const auto bind = reinterpret_cast<void (*)(GLenum, GLuint)>(function("glBindFramebuffer"));
    const auto attachment =
        reinterpret_cast<void (*)(GLenum, GLenum, GLenum, GLint*)>(function("glGetFramebufferAttachmentParameteriv"));
    const auto integer = reinterpret_cast<void (*)(GLenum, GLint*)>(function("glGetIntegerv"));
    // The queries below have to bind each framebuffer, so the present binding is remembered and
    // put back at the end. Otherwise the renderer would go on drawing into whichever framebuffer
    // was looked at last.
    GLint bound = 0;
    integer(GL_FRAMEBUFFER_BINDING, &bound);
    std::vector<GLint> attached;
    // Names are handed out from 1 up, and SDL keeps one framebuffer for each size drawn into.
    for (GLuint framebuffer = 1; framebuffer < 256; ++framebuffer) {
        if (!isFramebuffer(framebuffer))
            continue;
        bind(GL_FRAMEBUFFER, framebuffer);
        // Starts at 0, so that a query which writes nothing counts as nothing attached.
        GLint texture = 0;
        attachment(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &texture);
        attached.push_back(texture);
    }
    bind(GL_FRAMEBUFFER, bound);
    return attached;
}

// Gives its tests flag.png, 40 by 40 with three colours: the upper half is red, the lower left
// quarter green and the lower right one blue. A picture that is mirrored, turned or squeezed
// therefore shows a wrong colour at some point.
class Drawing : public BareEngine {
protected:
    Drawing() {
        pack("flag.png", png({40, 40}, [](Vec2 at) {
                 return at.y > 20 ? ink::red : at.x < 20 ? ink::green : ink::blue;
             }));
    }

    void expectPixels(std::initializer_list<std::pair<Vec2, Pixel>> expected) {
        // One shot serves all the points, so they are compared within the same picture.
        const Image picture = shot();
        for (const auto& [point, color] : expected)
            EXPECT_THAT(pixelAt(picture, point), LooksLike(color)) << "at " << point.x << ", " << point.y;
    }
};

TEST_F(Drawing, APictureStandsUprightOnItsPixelsAndTurnsClockwise) {
    // Centred on (30, 30), the flag covers 10 to 50 on both axes. The first points lie just inside
    // its corners and the next four one pixel outside its edges, so a shift by a single pixel
    // fails.
    Sprite& flag = scene->add<Sprite>("flag.png", {{30, 30}});
    expectPixels({{{10, 10}, ink::green}, {{49, 10}, ink::blue}, {{49, 49}, ink::red}});
    expectPixels({{{9, 10}, ink::none}, {{10, 9}, ink::none}, {{50, 49}, ink::none}, {{49, 50}, ink::none}});
    // A clockwise quarter turn takes the lower left corner to the upper left: green moves up, blue
    // moves to the lower left and red takes the right half.
    flag.rotation = 90;
    expectPixels({{{20, 40}, ink::green}, {{20, 20}, ink::blue}, {{40, 20}, ink::red}});
}

TEST_F(Drawing, WhatIsBehindShowsThroughOpacityAndHoles) {
    pack("window.png", png(designSize, [](Vec2 at) { return at.x < 100 ? ink::blue : ink::none; }));
    // Ten times as large and centred on the bottom edge, the flag covers the screen with its red
    // half. The window in front hides that on its blue left half and lets it through on its
    // transparent right.
    scene->add<Sprite>("flag.png", {{100, 0}, 10});
    Sprite& front = scene->add<Sprite>("window.png", {middle});
    expectPixels({{{50, 50}, ink::blue}, {{150, 50}, ink::red}});
    front.visible = false;
    // White at opacity 128 over red leaves red at 255 and lifts green and blue from 0 to 128,
    // hence 0xffff8080.
    addBox({.position = middle, .scale = 10, .opacity = 128});
    expectPixels({{middle, 0xffff8080}});
}

TEST_F(Drawing, SoftEdgesHaveNoDarkFringeAtAnyScale) {
    pack("dot.png",
         png({32, 32}, [](Vec2 at) { return std::hypot(at.x - 16, at.y - 16) < 9 ? ink::white : ink::none; }));
    // The white box fills the screen behind two white dots, so the whole row must stay white. If
    // the colour of the transparent surroundings were mixed into the edges of the dots, darker
    // pixels would show there, in the enlarged and turned dot as well as in the shrunk one.
    addBox({middle, 10});
    scene->add<Sprite>("dot.png", {.position = {50.3, 50.6}, .scale = 3.3, .rotation = 20});
    scene->add<Sprite>("dot.png", {.position = {150.3, 50.6}, .scale = 0.2});
    const Image picture = shot();
    for (float x = 0; x < designSize.x; ++x)
        ASSERT_THAT(pixelAt(picture, {x, 50}), LooksLike(ink::white)) << "at " << x;
}

TEST_F(Drawing, AFinePatternDrawnSmallTurnsEvenNotJagged) {
    pack("stripes.png", png({128, 128}, [](Vec2 at) { return int(at.x) % 2 ? ink::white : ink::black; }));
    // At 0.3 each screen pixel covers about 3.3 columns of alternating black and white. Picking
    // single columns would give black or white pixels, while averaging them gives the even grey
    // expected.
    scene->add<Sprite>("stripes.png", {middle, 0.3});
    for (float x = 90; x < 100; ++x)
        expectPixels({{{x, 50}, 0xff808080}});
}

TEST_F(Drawing, ATextureIsFittedWhileAPictureBringsItsSize) {
    Sprite& sprite = addBox({middle});
    // A texture set directly is stretched into the size the sprite has, here 20 by 10, so the flag
    // fills 90 to 110 by 45 to 55. Setting it as a picture makes the sprite 40 by 40, which
    // reaches (118, 68).
    sprite.setTexture(textures().get("flag.png"));
    expectPixels({{{91, 46}, ink::green}, {{108, 53}, ink::red}, {{111, 50}, ink::none}, {{100, 56}, ink::none}});
    sprite.setPicture("flag.png");
    expectPixels({{{118, 68}, ink::red}});
}

TEST_F(Drawing, ABarIsRevealedFromTheLeftNotSqueezed) {
    ProgressBar& bar = scene->add<ProgressBar>("flag.png", {{20, 20}});
    expectPixels({{{0, 10}, ink::none}});
    bar.run(progressTo(1_s, 100));
    // At 75 percent the bar is 30 of its 40 points wide. The border between green and blue stays
    // at 20, so 18 is green; a squeezed picture would have it at 15 and show blue there.
    wait(0.75_s);
    expectPixels({{{18, 10}, ink::green}, {{29, 10}, ink::blue}, {{30, 10}, ink::none}});
    // A percentage above 100 shows the full picture and no more: 39 is drawn, 40 is not.
    bar.percent = 250;
    expectPixels({{{39, 10}, ink::blue}, {{40, 10}, ink::none}});
}

TEST_F(Drawing, ALargeScreenUsesTheDoubleSetAtTheSameSizeInPoints) {
    pack("2x/box.png", png({40, 20}, ink::red));
    // The white box.png serves at the design size and the red one of twice the size at 1.5 times
    // that. A screen of 150 by 200 is narrower than the design but twice as high, and takes the
    // double set too. In each case the box measures 20 by 10 points and ends at x 110.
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
    // Holding the textures keeps them in use while they wait to be uploaded, as no sprite uses
    // them yet.
    const std::vector<std::shared_ptr<Texture>> asked = {textures().get("sky.png"), textures().get("sea.png"),
                                                         textures().get("flag.png"), textures().get("box.png")};
    // Decoding goes on in other threads, so sleeping is enough. No frame may be drawn here, since
    // drawing is what takes textures off this list.
    while (textures().decoded().size() < asked.size())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // The first two draws each upload one of the large pictures, leaving 3 and then 2. The third
    // takes both small ones together.
    for (const size_t left : {3, 2, 0}) {
        draw();
        EXPECT_EQ(textures().decoded().size(), left);
    }
    scene->add<Sprite>("flag.png", {{30, 30}});
    expectPixels({{{10, 10}, ink::green}, {{49, 49}, ink::red}});
}

TEST_F(Drawing, APurgeDropsOnlyWhatNothingHolds) {
    // The shared pointer returned by get is gone at the end of this line, so from here on nothing
    // outside the textures themselves holds the picture.
    const std::weak_ptr<Texture> unused = textures().get("flag.png");
    const Sprite& box = addBox();
    textures().purge();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(textures().get("box.png"), box.texture());
}

TEST_F(Drawing, WhatWasDrawnIntoIsDestroyedAndDetachedOnceItGoes) {
    const auto name = [](float side) { return std::to_string(int(side)) + ".png"; };
    const std::vector<float> sides = {256, 1024, 1280, 1536};
    for (const float side : sides)
        pack(name(side), png({side, side}, [](Vec2 at) { return at.x < 10 ? ink::red : ink::blue; }));
    restart(designSize, true); // which reads their sizes, and draws a scene that fades out into a still
    draw();
    if (!SDL_GL_GetCurrentContext())
        GTEST_SKIP() << "nothing is attached where the drawing does not go through OpenGL";
    // Taken after a first frame, so that what the engine holds anyway is part of the count and
    // each round must come back to exactly this number.
    const size_t before = engine->renderer().pixelsInTextures();
    // Each picture is drawn small enough to be halved twice, into halvings of sizes of its own, and then faded out
    // through a still of the whole screen.
    for (const float side : sides) {
        scene->add<Sprite>(name(side), {middle, 0.02});
        draw();
        // The picture alone accounts for side * side pixels, so a larger count shows that its
        // halvings are held as well.
        EXPECT_GT(engine->renderer().pixelsInTextures(), before + side * side);
        // The fade takes half a second and the wait a whole one, so the old scene has let go of
        // its picture before the purge. Purging sooner would leave the picture in the count.
        newScene(0.5_s);
        wait(1_s);
        textures().purge();
        EXPECT_EQ(engine->renderer().pixelsInTextures(), before) << "after " << name(side);
        // Each holds for an empty list too, so the list must also have entries: framebuffers
        // exist, and none has a texture attached.
        EXPECT_THAT(attachedToFramebuffers(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(0)))
            << "after " << name(side);
    }
}

TEST_F(Drawing, MissingAndBrokenFilesAreNamedOnceAndDrawNothing) {
    pack("words.png", "Hello");
    pack("hollow.png", pngClaiming(30, 30));
    // absent.png is used by two sprites but must be named once.
    for (const char* picture : {"absent.png", "words.png", "hollow.png", "absent.png"})
        scene->add<Sprite>(picture, {middle});
    scene->add<Label>(Label::Style{{"absent.ttf", 20}, {}}, {middle}).setText("Hello");
    expectPixels({{middle, ink::none}});
    // Painting a second time shows that files already reported are not reported again in a later
    // frame.
    expectPixels({{middle, ink::none}});
    EXPECT_THAT(takeMissing(), testing::UnorderedElementsAre("absent.png", "words.png", "hollow.png", "absent.ttf"));
    EXPECT_THAT(heard("log"), testing::Contains(testing::HasSubstr("words.png")));
}

TEST_F(Drawing, ALabelIsAsLargeAsItsTextAndHasItsColor) {
    pack("font.ttf", readWhole(builtPackage() / "Arial_Rounded_MT_Bold.ttf"));
    Label& label = scene->add<Label>(Label::Style{{"font.ttf", 80}, {255, 0, 0}}, {middle});
    // The size follows the text at once, without a frame in between, and is read on the next line.
    label.setText("I");
    const float narrow = label.size.x;
    // The label is centred, so its right edge is half a width from the middle and this point lies
    // another half beyond it.
    expectPixels({{middle, ink::red}, {middle + Vec2{narrow, 0}, ink::none}});
    label.setText("III");
    // Three equal letters are three times as wide, give or take 3 points for rounding and spacing.
    EXPECT_NEAR(label.size.x, 3 * narrow, 3);
    label.setText("");
    expectPixels({{middle, ink::none}});
}

TEST_F(Drawing, ASavedPictureReadsBackAsItWasDrawn) {
    scene->add<Sprite>("flag.png", {{20, 20}});
    addBox({.position = middle, .opacity = 128});
    ASSERT_TRUE(savePicture(stage().paint(), "saved.png", ImageFormat::Png));
    ASSERT_TRUE(savePicture(stage().paint(), "saved.jpg", ImageFormat::Jpeg));
    // Every JPEG file begins with these two bytes, which shows that the format asked for was
    // written and not merely the name.
    EXPECT_TRUE(files().read("saved.jpg").starts_with("\xff\xd8"));
    for (const char* file : {"saved.png", "saved.jpg"}) {
        const Image picture = Image::decode(files().read(file)).value();
        EXPECT_EQ(picture.size(), designSize);
        EXPECT_THAT(pixelAt(picture, {10, 35}), LooksLike(ink::red));
    }
    // Half-opaque white over an empty background comes back with its colour multiplied by its
    // alpha, so all four channels are 0x80. JPEG has no alpha, which is why this is checked in the
    // PNG alone.
    EXPECT_THAT(pixelAt(*Image::decode(files().read("saved.png")), middle), LooksLike(0x80808080));
}

TEST_F(Drawing, APhotographWhosePixelsCannotBeHadIsNotSavedAndPlayGoesOn) {
    addBox({.position = middle});
    draw();
    // Empty until the callback is called, so a callback that never comes is told apart from one
    // that reports failure.
    std::optional<bool> isStoredAside;
    {
        // The size is that of the whole screen at four bytes a pixel: 200 * 100 * 4 = 80000 bytes.
        // It holds for this block, so the later save can succeed.
        const Allocations scarce(size_t(designSize.x * designSize.y * 4));
        EXPECT_FALSE(savePicture(stage().paint(), "saved.png", ImageFormat::Png));
        savePictureAside(stage().paint(), "aside.png", ImageFormat::Png, *scene,
                         [&](bool isStored) { isStoredAside = isStored; });
    }
    // The save aside reports through its callback, which must have been called by the time this
    // returns.
    engine->catchUp();
    EXPECT_EQ(isStoredAside, false);
    EXPECT_FALSE(exists(data / "saved.png") || exists(data / "aside.png"));
    EXPECT_THAT(heard("log"), ElementsAre(testing::HasSubstr("saved.png"), testing::HasSubstr("aside.png")));
    frames(2);
    EXPECT_TRUE(savePicture(stage().paint(), "saved.png", ImageFormat::Png));
    EXPECT_THAT(pixelAt(shot(), middle), LooksLike(ink::white));
}

} // namespace
} // namespace tests
