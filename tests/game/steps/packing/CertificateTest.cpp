/*
 * Tests the photo scene together with its picture file: the buttons, the saving of the framed
 * picture, and what happens when the file is missing, unreadable or cannot be written. visit
 * enters the scene anew, and a picture saved during one visit is displayed from the next visit on.
 */
#include "engine/storage/Files.h"
#include "tests/game/steps/line/Line.h"
#include "tests/support/Pictures.h"
#include "tests/support/Process.h"

namespace tests {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char photoFile[] = "RenderedImage.jpg";
const std::string frame = "whiteFrame.png";
const std::string saveButton = "BT_Save_Photo.png";

class Photo : public testing::Test {
protected:
    // The wait outlasts the 0.5 s the frame needs to settle, just as the one in save outlasts the
    // 0.43 s until the host is told.
    void visit() {
        game.enter("photo");
        game.wait(0.6_s);
    }

    void save() {
        game.child.tap(saveButton);
        game.wait(0.5_s);
    }

    static constexpr Vec2 screen{800, 450};
    Game game{{.size = screen}};
};

TEST_F(Photo, SpinsInAndAnswersOneButtonAtATime) {
    game.enter("photo");
    expectTimeline(game, {{0_s, "host hideAd"}, {0.5_s, scaled(frame, 0.95)}});

    game.back();
    game.tap({572, 55});
    // This tap comes while sharing is still under way. If it were answered, the scene would change
    // to SelectionScreen and the buttons tested next would be gone.
    game.tap({322, 55});
    expectTimeline(game, {{0.35_s, "host ShareImageJNI"}, {0.35_s, takesTouches}});
    game.tap({452, 55});
    expectTimeline(game, {{0_s, "effect click.mp3"}, {0.4_s, "host showMoreApps"}, {0.4_s, takesTouches}});
    game.tap({702, 55});
    expectTimeline(game, {{0_s, "effects stop"},
                          {0_s, "effect camera.mp3"},
                          {0.43_s, "host SaveImageAndroidJNI"},
                          {0.43_s, takesTouches}});
    game.tap({322, 55});
    expectTimeline(game, {{0.4_s, "scene SelectionScreen"}});
}

TEST_F(Photo, SavesTheFramedPictureWithoutTheButtons) {
    const auto blueOverRed = [](Vec2 point) { return point.y > 24 ? ink::blue : ink::red; };
    ASSERT_TRUE(files().write(photoFile, png({64, 48}, blueOverRed)));
    visit();
    // find gives places on the 1024 by 768 design grid, while the shot and the saved file measure
    // 800 by 450 pixels; the middle {512, 384} becomes {400, 225}.
    const Vec2 buttonPlace = game.child.find(saveButton).value().centre * screen / Vec2{1024, 768};
    save();

    EXPECT_THAT(files().read(photoFile), testing::StartsWith("\xff\xd8\xff")) << "a JPEG file";
    const Image saved = Image::decode(files().read(photoFile)).value();
    ASSERT_EQ(saved.size(), screen);
    EXPECT_THAT(pixelAt(saved, {400, 300}), LooksLike(ink::blue));
    EXPECT_THAT(pixelAt(saved, {400, 150}), LooksLike(ink::red));
    EXPECT_THAT(pixelAt(saved, {400, 435}), Not(LooksLike(ink::blue))) << "the frame is over the picture";
    // The live shot still has the button at this place, so a difference shows that the saved
    // picture lacks it.
    EXPECT_THAT(pixelAt(saved, buttonPlace), Not(LooksLike(pixelAt(game.shot(), buttonPlace))));

    visit();
    EXPECT_THAT(pixelAt(game.shot(), {400, 300}), LooksLike(ink::blue)) << "the next visit shows it";
}

TEST_F(Photo, HasAnEmptyFrameUntilThereIsAPictureToShow) {
    visit();
    // The number of frames found tells the cases apart: one while there is no readable picture,
    // two once a saved one is displayed.
    EXPECT_EQ(game.child.findAll(frame).size(), 1);
    ASSERT_TRUE(files().write(photoFile, "no picture"));
    visit();
    EXPECT_EQ(game.child.findAll(frame).size(), 1);
    save();
    EXPECT_EQ(game.child.findAll(frame).size(), 1);
    visit();
    EXPECT_EQ(game.child.findAll(frame).size(), 2);
}

TEST_F(Photo, KeepsTheEarlierFileAndTellsNoHostWhenItCannotWrite) {
    visit();
    save();
    const std::string earlier = files().read(photoFile);
    visit();
    game.forget();
    {
        // Writes fail while fullDisk lives, so its block must close before the second attempt.
        const FullDisk fullDisk;
        save();
    }
    EXPECT_TRUE(files().read(photoFile) == earlier);
    EXPECT_THAT(game.heard("log Cannot write"), testing::ElementsAre(HasSubstr(photoFile)));
    EXPECT_THAT(game.heard("host SaveImageAndroidJNI"), IsEmpty());

    save();
    EXPECT_FALSE(files().read(photoFile) == earlier);
    EXPECT_EQ(game.heard("host SaveImageAndroidJNI").size(), 1);
}

} // namespace
} // namespace tests
