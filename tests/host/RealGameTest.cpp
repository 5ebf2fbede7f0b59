/*
 * Starts the built program as a real process and judges it from outside, by the lines it prints,
 * its exit status and the files it leaves. The window tests go through `await`, which looks past
 * the last line it found, so the awaited lines must stand in the order in which the game prints
 * them. The launcher tests use no fixture and run without a display, and the library test reads
 * symbols from the file without loading it.
 */
#include "tests/host/RealGame.h"
#include "engine/storage/Files.h"
#include "tools/harness/Simulation.h"

#include <gmock/gmock.h>

#include <csignal>

namespace tests {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The folder that holds the program, its jar, its library and the package folder side by side.
const fs::path built = harness::builtPackage().parent_path();

constexpr RealGame::Point playButton{328, 270}, continueButton{590, 300}, yesButton{430, 295}, rateButton{100, 700};
constexpr RealGame::Point bananaCake{719, 500}, jug{831, 184}, pot{508, 315};

// GoogleTest makes a new fixture for each test, so no test sees another's settings. The order of
// the fields matters: `dataHome` is made from `folder`, and `inDataHome` from `dataHome`. The
// space and the accents in the folder's name take the game through such a path in these tests.
class RealWindow : public Test {
protected:
    VirtualDisplay display;
    harness::TemporaryFolder folder;
    const fs::path dataHome = folder.path / "données à moi";
    const std::string inDataHome = "XDG_DATA_HOME=" + dataHome.string();
};

// The inner block ends the first game before the second starts. Both get the same data folder,
// which is how the second can continue where the first was closed.
TEST_F(RealWindow, PlaysToTheFirstPourClosesAndContinuesAfterARestart) {
    {
        RealGame game(built, {inDataHome});
        game.await("effect particle.mp3", [&] { game.click(playButton); });
        game.await("scene SelectionScreen");
        game.await("store selectedFruit 2", [&] { game.click(bananaCake); });
        game.await("scene Screen2");
        game.await("loop pour_milk.mp3", [&] { game.drag(jug, pot); });
        game.closeWindow();
        EXPECT_EQ(game.process.finish(), 0);
    }
    RealGame game(built, {inDataHome});
    // From here on the picture has bars at its sides, so the next two clicks also show that window
    // points are still turned into the right points of the picture.
    game.squashWindow();
    game.await("effect particle.mp3", [&] { game.click(playButton); });
    game.await("scene Screen2", [&] { game.click(continueButton); });
    // Continuing must lead straight to Screen2; had the game passed through the selection again,
    // its scene line would be among the errors.
    EXPECT_THAT(game.process.errors(), Not(HasSubstr("SelectionScreen")));
}

TEST_F(RealWindow, PausesWhileOutOfSightAndQuitsByEscapeAndYes) {
    RealGame game(built, {inDataHome});
    game.tellWindow("windowunmap");
    // The pause is awaited before the window comes back, or the game might never notice that it
    // was gone.
    game.await("music pause");
    game.tellWindow("windowmap");
    game.await("music resume");
    game.await("effect click.mp3", [&] { game.pressEscape(); });
    game.await("quit", [&] { game.click(yesButton); });
    EXPECT_EQ(game.process.finish(), 0);
}

TEST_F(RealWindow, PlaysOnWhileTheStorePageIsOpenAndClosesWithoutWaitingForIt) {
    // Like a browser, the opener stays until the test is over: a game that waited for it would never end.
    const std::string opened = folder.path / "opened";
    writeFile(folder.path / "bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$# $1\" >>'" + opened + "'\nwhile [ -e '" +
                                                opened + "' ]; do sleep 0.1; done\n");
    permissions(folder.path / "bin/xdg-open", fs::perms::owner_all);
    RealGame game(built, {inDataHome, "PATH=" + (folder.path / "bin:").string() + getenv("PATH")});
    game.await("effect click.mp3", [&] { game.click(rateButton); });
    ASSERT_TRUE(eventually([&] { return fs::exists(opened); }));
    game.await("effect particle.mp3", [&] { game.click(playButton); });
    game.await("scene SelectionScreen");

    game.closeWindow();
    EXPECT_EQ(game.process.finish(), 0);
    // The click is repeated until it is heard, so the page may be opened more than once; hence no
    // fixed number of lines. The leading 1 shows that the address came as a single argument.
    EXPECT_THAT(linesOf(engine::readWhole(opened)), Each("1 https://example.com/store/sprinkle-works"));
}

TEST_F(RealWindow, StartsFromAnyFolderInAnyLocaleAndEndsOnASignal) {
    // An apostrophe, spaces, a percent sign and letters beyond Latin would each upset a launcher
    // that quotes, formats or decodes its own path carelessly.
    const fs::path installation = folder.path / "Zoë's 100% 菓子";
    create_directory(installation);
    for (const char* file : {"sprinkle-works", "sprinkle-works.jar", "libsprinkleworks.so"})
        copy(built / file, installation);
    create_symlink(built / "package", installation / "package");

    for (const auto& [locale, signal] : {std::pair{"LC_ALL=C", SIGINT}, {"LC_ALL=xx_XX.UTF-8", SIGTERM}}) {
        RealGame game(installation, {inDataHome, locale});
        game.await("effect Char_jump.mp3");
        game.process.signal(signal);
        // 130 for SIGINT, which is 2, and 143 for SIGTERM, which is 15.
        EXPECT_EQ(game.process.finish(), 128 + signal) << locale;
        // `remove` is true only if the file was there, so this shows that the settings were saved,
        // and it also gives the second round a fresh start.
        EXPECT_TRUE(remove(dataHome / "sprinkle-works/settings.json")) << locale;
    }
}

/// With no display, and none of the variables at which Java speaks up.
Process launch(std::vector<std::string> options) {
    // `env -i` empties the environment and then becomes the launcher, so the status that Process
    // reports is the launcher's own.
    options.insert(options.begin(),
                   {"env", "-i", "PATH=/usr/bin:/bin", "SDL_KMSDRM_DEVICE_INDEX=999", built / "sprinkle-works"});
    return Process(options);
}

TEST(Launcher, RefusesWithOneClearLine) {
    // The first two cases have valid options and get as far as the display. The others must be
    // stopped by their options: a misspelt name, a missing value, a zero, a minus, a trailing x,
    // and a width too large for 32 bits.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "no display"},
        {{"--size", "640x480", "--fullscreen", "--verbose"}, "no display"},
        {{"--fulscreen"}, "no option --fulscreen"},
        {{"--size"}, "WxH"},
        {{"--size", "640"}, "WxH"},
        {{"--size", "640x0"}, "WxH"},
        {{"--size", "-640x480"}, "WxH"},
        {{"--size", "640x480x"}, "WxH"},
        {{"--size", "99999999999x480"}, "WxH"},
    };
    for (const auto& [options, reason] : cases) {
        Process launcher = launch(options);
        // A crash would give 128 or more, and a launcher that hangs gives no status; neither
        // passes.
        EXPECT_THAT(launcher.finish(), Optional(AnyOf(1, 2)));
        // Both streams are joined, so a second line on either of them fails the case.
        EXPECT_THAT(linesOf(launcher.output() + launcher.errors()), ElementsAre(HasSubstr(reason)));
    }
}

TEST(Launcher, HelpsWithoutADisplay) {
    for (const std::string help : {"--help", "-h"}) {
        Process launcher = launch({help});
        EXPECT_EQ(launcher.finish(), 0) << help;
        EXPECT_THAT(launcher.output(), AllOf(StartsWith("usage:"), HasSubstr("--size WxH"))) << help;
    }
}

// Java finds native methods by these names, so a renamed one must be renamed here too. An extra
// symbol fails the test just as a lost one does.
TEST(Library, ExportsTheNativeInterfaceAndNothingElse) {
    Process nm({"nm", "--dynamic", "--defined-only", "--format=just-symbols", built / "libsprinkleworks.so"});
    ASSERT_EQ(nm.finish(), 0);
    const std::string activity = "Java_org_brasswick_cpp_AppActivity_";
    EXPECT_THAT(linesOf(nm.output()),
                UnorderedElementsAre(activity + "initGameViaNative", activity + "AvailAd", activity + "NotAvailAd",
                                     activity + "ShowBannerAd", activity + "HideBannerAd", activity + "myCppFunction",
                                     activity + "myInternetMessage", "Java_com_tovrella_gildenmarch_Feedback_endGame",
                                     "JNI_OnLoad", "Java_desktop_GameView_open", "Java_desktop_GameView_run"));
}

} // namespace
} // namespace tests
