/*
 * Feeds scripts to the replay program, as a file or line by line, and checks its exit status, its
 * printed events and its errors. Most tests go through `run`, or through `play` where the run has
 * to succeed, and then pick out lines by their simulated time and kind. Those about missing files
 * run a copy of the program beside a package of their own, and those about the network give it the
 * address of a local `WebServer`.
 */
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "tests/support/Process.h"
#include "tests/support/WebServer.h"
#include "tools/harness/Simulation.h"

#include <gmock/gmock.h>

#include <set>

namespace tests {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using Words = std::vector<std::string>;

/// Outside scripts rely on the tool's command line and output, so these tests run the program itself.
class Replay : public Test {
protected:
    struct Outcome {
        std::optional<int> status;
        Words lines;
        std::string errors;
    };

    // Puts the program before the options and the script's path after them. The file name has a
    // space in it, so each run also shows that such a path works.
    Outcome run(const std::string& script, Words options = {}) const {
        writeFile(folder.path / "the script", script);
        options.insert(options.begin(), program);
        options.push_back(folder.path / "the script");
        Process replay(options);
        // A braced list is evaluated from left to right, so the output and errors are read after
        // the program has finished.
        return {replay.finish(), linesOf(replay.output()), replay.errors()};
    }

    /// The output of a run that has to succeed.
    Words play(const std::string& script, const Words& options = {}) const {
        const Outcome outcome = run(script, options);
        // Not fatal: the lines are returned even after a failure, and the caller's own checks
        // still run.
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        return outcome.lines;
    }

    static Words containing(const std::string& part, Words lines) {
        std::erase_if(lines, [&](const std::string& line) { return line.find(part) == line.npos; });
        return lines;
    }

    // Not const, because some tests put a copy of the program in its place before they call `run`.
    fs::path program = harness::builtPackage().parent_path() / "replay";
    const harness::TemporaryFolder folder;
};

TEST_F(Replay, PrintsTimeKindAndDetailAndEndsEveryCommandWithDone) {
    const Words lines = play("wait 1.5\ndown 1 1\nmove 2 2\nup\ntap 1 1\nbackground\nforeground\n"
                             "set note two words\nenter 2\nsprites\n");
    EXPECT_THAT(lines,
                Each(MatchesRegex(R"([0-9]+\.[0-9]{3} (done|(scene|effect|effects|volume|music|host|store|log) .+)"
                                  R"(|sprite( -?[0-9.]+){4} [0-9]+ .+\.png))")));
    // Ten commands, ten times. A touch that goes down, moves or lifts takes a frame of 1/60 s:
    // 1.500, 1.517, 1.533, 1.550. A tap takes two, which gives 1.583, and the commands after it
    // take no time.
    EXPECT_THAT(containing(" done", lines),
                ElementsAre("1.500 done", "1.517 done", "1.533 done", "1.550 done", "1.583 done", "1.583 done",
                            "1.583 done", "1.583 done", "1.583 done", "1.583 done"));
    EXPECT_THAT(lines, IsSupersetOf({"0.000 scene Splash", "0.000 music play background_music.mp3", "0.000 host hideAd",
                                     "1.583 music pause", "1.583 effects pause", "1.583 music resume",
                                     "1.583 store note two words", "1.583 store youLeftAt 2", "1.583 scene Screen2"}));
}

TEST_F(Replay, AnswersStandardInputLineByLine) {
    Process replay({program, "-"});
    for (const std::string time : {"1.000", "2.000"}) {
        replay.send("wait 1\n");
        // The next line is only sent once the last is answered, so this fails if the program saves
        // up its output or waits for the end of its input.
        ASSERT_TRUE(eventually([&] { return replay.output().ends_with(time + " done\n"); }));
    }
    EXPECT_EQ(replay.finish(), 0);
}

TEST_F(Replay, StopsAtABadLineWithItsNumber) {
    for (const std::string bad : {"jump", "wait", "wait -1", "wait 1s", "tap 1", "up 1", "enter 12", "set isSound"}) {
        const Outcome outcome = run("wait 0\n\n" + bad + "\nwait 1\n");
        EXPECT_EQ(outcome.status, 1) << bad;
        EXPECT_THAT(outcome.errors, StartsWith("replay: line 3: ")) << bad;
        EXPECT_THAT(containing(" done", outcome.lines), ElementsAre("0.000 done")) << bad;
    }
}

TEST_F(Replay, RefusesABadCommandLine) {
    // Among these are no script at all, two scripts, an option without its value, and 4294967296,
    // which is 2^32 and so one more than a 32-bit seed can hold.
    for (Words words : {Words{},
                        {"--fast", "-"},
                        {"-x"},
                        {"-", "-"},
                        {"-", "--seed"},
                        {"--seed", "x", "-"},
                        {"--seed", "-1", "-"},
                        {"--seed", "4294967296", "-"},
                        {"--size", "0x0", "-"},
                        {folder.path / "no such script"}}) {
        words.insert(words.begin(), program);
        Process replay(words);
        EXPECT_EQ(replay.finish(), 1) << PrintToString(words);
        EXPECT_EQ(replay.output(), "");
        EXPECT_THAT(linesOf(replay.errors()), SizeIs(1));
    }
}

TEST_F(Replay, PlaysOnAndFailsAtTheEndWhenAFileIsMissing) {
    // The copy uses the package that lies beside it, so a file can be left out without touching
    // the built one.
    copy(program, folder.path);
    program = folder.path / "replay";
    create_directory(folder.path / "package");
    for (const fs::directory_entry& file : fs::directory_iterator(harness::builtPackage()))
        if (file.path().filename() != "splash_bg.png")
            create_symlink(file, folder.path / "package" / file.path().filename());

    const Outcome outcome = run("wait 1\n");
    // Every command is carried out, yet the status still tells a calling script that something was
    // missing.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.lines, IsSupersetOf({"0.000 missing splash_bg.png", "1.000 done"}));
}

TEST_F(Replay, PlaysOnWithoutThePicturesAndTheFontOfThePromotionAndReportsThemMissing) {
    WebServer server;
    copy(program, folder.path);
    program = folder.path / "replay";
    const std::set<fs::path> left{"game_box.png", "Arial_Rounded_MT_Bold.ttf"};
    for (const bool isAnythingPackaged : {true, false}) {
        // The second round must not find the first one's links. Removing a link leaves the built
        // file it points to alone, and in the first round there is nothing to remove yet.
        fs::remove_all(folder.path / "package");
        create_directory(folder.path / "package");
        // In the second round nothing is linked, so the game has to get by with an empty package.
        for (const fs::directory_entry& file : fs::directory_iterator(harness::builtPackage()))
            if (isAnythingPackaged && !left.contains(file.path().filename()))
                create_symlink(file, folder.path / "package" / file.path().filename());
        // The list of more games comes while the title shows, and its panel is made out of sight. Then the poster is
        // closed, and the panel opened.
        const Outcome outcome =
            run("wait 14\ntap 937 694\nwait 2\ntap 427 144\nwait 2\nsprites\n", {"--online", "--server", server.url()});
        EXPECT_EQ(outcome.status, 1) << outcome.errors;
        // One for each of the six commands: the run got to its end despite the missing files.
        EXPECT_THAT(outcome.lines, Contains(EndsWith(" done")).Times(6)) << outcome.errors;
        if (isAnythingPackaged) {
            EXPECT_THAT(outcome.lines,
                        IsSupersetOf({HasSubstr("missing game_box.png"), HasSubstr("missing Arial_Rounded_MT_Bold.ttf"),
                                      HasSubstr("web_moregameAlert.png")}));
        }
    }
}

TEST_F(Replay, RepeatsItselfForASeed) {
    // Chance picks the voice that praises each pour.
    std::string script;
    // For a single pour two seeds may well pick the same voice; over four pours that is much less
    // likely, which the comparison of seeds 7 and 8 relies on.
    for (int pour = 0; pour < 4; ++pour)
        script += "enter 2\nwait 9\ndown 831 184\nmove 508 315\nup\nwait 7\n";
    const Words first = play(script, {"--seed", "7"});
    EXPECT_EQ(play(script, {"--seed", "7"}), first);
    EXPECT_NE(play(script, {"--seed", "8"}), first);
}

TEST_F(Replay, KeepsToTheDesignGridAtAnySize) {
    const fs::path shot = folder.path / "a shot.png";
    const Words lines = play("enter selection\nwait 1\nsprites\nshot " + shot.string() + "\ntap 875 220\n",
                             {"--size", "640x360", "--draw"});
    // The background keeps its centre at 512, 384 and its size of 1024 by 768 on a screen of 640
    // by 360, and the tap below is given in the same grid. Only the shot is measured in screen
    // pixels.
    EXPECT_THAT(lines, Contains("1.000 sprite 512.0 384.0 1024.0 768.0 255 selection_bg.png"));
    EXPECT_THAT(lines, Contains("1.000 store selectedFruit 5"));
    EXPECT_EQ(engine::Image::measure(engine::readWhole(shot)), (engine::Vec2{640, 360}));
}

TEST_F(Replay, AsksTheGivenServerOnlyWhenOnlineAndHearsItBeforeTimeMovesOn) {
    WebServer server;
    const std::string list = "/webservice/api/moregames/19";
    server.answer(list, {.body = siteFile(list), .delivery = WebServer::Delivery::Held});
    // Naming a server is not enough: without `--online` it must not be asked anything.
    play("wait 1\n", {"--server", server.url()});
    EXPECT_THAT(server.requests(), IsEmpty());

    // Let through only once it is asked, so that the replay must have waited for it.
    const std::jthread answering([&] {
        if (eventually([&] { return !server.requests(list).empty(); }))
            server.release();
    });
    // `answering` is declared after the server, so it is joined before the server goes away.
    const Words stored = containing("moregame.json", play("wait 1\n", {"--online", "--server", server.url()}));
    EXPECT_THAT(server.requests(), Contains(list));
    // The answer is held back in real time, but must be stored at 0.000 of simulated time. `Each`
    // also holds for an empty list, hence the check that something was stored.
    EXPECT_THAT(stored, AllOf(Not(IsEmpty()), Each(StartsWith("0.000 "))));
}

TEST_F(Replay, RemembersOnlyInADataFolder) {
    const Words inFolder{"--data", folder.path / "data"};
    // The volume is printed at launch, before the script turns the sound off, so both of these
    // runs still begin with 1. Only a later run can show what was remembered.
    for (const Words& options : {Words{}, inFolder})
        EXPECT_THAT(play("set isSound false\n", options), Contains("0.000 volume 1"));
    EXPECT_THAT(play(""), Contains("0.000 volume 1"));
    EXPECT_THAT(play("", inFolder), Contains("0.000 volume 0"));
}

} // namespace
} // namespace tests
