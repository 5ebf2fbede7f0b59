/*
 * Checks that stored settings and files survive restarts, damaged input, oversized values and
 * processes killed in the middle of a write. A test puts values or a hand-made settings.json into
 * the data folder, calls restart() and reads back, so that what it compares has been through the
 * disk. The two tests that race with a write fork a child that writes without end, while the
 * parent keeps reading and finally kills and reaps it.
 */
#include "engine/storage/Settings.h"
#include "engine/storage/Files.h"
#include "tests/engine/BareEngine.h"
#include "tests/support/Process.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace tests {
namespace {

using StoredSettings = BareEngine;

TEST_F(StoredSettings, OutlastARestartAndReadAsNothingWhenUnsetOrOfAnotherType) {
    // The length is spelled out because the text holds a zero byte, at which a string built from
    // the bare literal would end. The 12 bytes are quote, backslash, newline, zero, space, two for
    // é in UTF-8, space, ff, space, percent and s.
    const std::string awkward("\"\\\n\0 é \xff %s", 12);
    settings().set("flag", true);
    settings().set("number", 1);
    settings().set("number", -2'147'483'647);
    settings().set("text", awkward);
    restart();
    EXPECT_TRUE(settings().getBool("flag"));
    EXPECT_EQ(settings().getInt("number"), -2'147'483'647);
    EXPECT_EQ(settings().getString("text"), awkward);
    // Each of the three reads must give its type's empty value, false, 0 or "", for the whole
    // condition to be false.
    EXPECT_FALSE(settings().getBool("unset") || settings().getInt("text") || !settings().getString("flag").empty());
}

TEST_F(StoredSettings, AnUnreadableFileIsSetAsideAndCountsAsAFirstRun) {
    // An empty file, an object cut short, a root that is no object, nesting 100,000 deep and a
    // number with two exponents. Where "a" is 1 in the text, reading 0 shows that nothing is taken
    // from a file that fails further on.
    const std::vector<std::string> unreadable{"", R"({"a": 1, "b")", "[1]", std::string(100'000, '['),
                                              R"({"a": 1, "b": 1e309e1})"};
    for (const std::string& text : unreadable) {
        files().write("settings.json", text);
        restart();
        EXPECT_EQ(settings().getInt("a"), 0);
        // Storing has to work again straight after a bad file, so the new value must outlast one
        // more restart.
        settings().set("a", 2);
        restart();
        EXPECT_EQ(settings().getInt("a"), 2);
    }
    // Whatever lies beside settings.json is a file set aside. All five texts must still be there,
    // so a later one may not overwrite an earlier one.
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(data))
        if (file.path().filename() != "settings.json")
            kept.push_back(readWhole(file));
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(unreadable));
}

TEST_F(StoredSettings, AValueOfAnotherTypeIsLeftOutAndTheOthersKept) {
    // This is 10 to the power of 400, beyond the largest double of about 1.8e308. With e-390
    // behind it, it comes to 10 to the power of 10, which a double holds but an int does not.
    const std::string longNumber = '1' + std::string(400, '0');
    files().write("settings.json", R"({"youLeftAt": 5, "x": 1.5, "y": null, "z": [1], "w": {"a": 1},
                                       "large": 2147483648, "beyond": 1e309, "below": -1e309, "tiny": 1e-400,
                                       "zero": 0e400, "isSound": false, "link": "https://example.com/\"1e309",
                                       "broughtBack": )" +
                                       longNumber + "e-390, \"long\": " + longNumber + "}");
    restart();
    EXPECT_EQ(settings().getInt("youLeftAt"), 5);
    // The link holds an escaped quote followed by 1e309, so digits inside a string must not be
    // taken for a number out of range.
    EXPECT_EQ(settings().getString("link"), "https://example.com/\"1e309");
    // 2147483648 is one more than the largest int, so it is left out and not wrapped to a negative
    // number.
    EXPECT_EQ(settings().getInt("large"), 0);
    settings().set("isSound", true);
    restart();
    EXPECT_EQ(settings().getInt("youLeftAt"), 5);
    EXPECT_TRUE(settings().getBool("isSound"));
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(data), {}), testing::SizeIs(1)) << "nothing set aside";
}

TEST_F(StoredSettings, WhatIsNoPlainFileOfASensibleSizeIsSetAsideUnread) {
    // A valid object with "a" set to 1, but more than 1,048,576 bytes long. Getting 0 for "a"
    // shows that the content was not used.
    const std::string oversized = R"({"a": 1, "padding": ")" + std::string(1 << 20, ' ') + "\"}";
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> cases{
        // Opening a pipe for reading would wait for a writer that never comes.
        {"a pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"a folder", [](const auto& file) { create_directory(file); }},
        {"a file too large to be ours", [&](const auto& file) { writeFile(file, oversized); }},
    };
    for (const auto& [what, make] : cases) {
        // Each case starts from an empty folder, so that the file set aside is number 1 every
        // time.
        std::filesystem::remove_all(data);
        create_directory(data);
        make(data / "settings.json");
        restart();
        EXPECT_EQ(settings().getInt("a"), 0) << what;
        settings().set("a", 2);
        restart();
        EXPECT_EQ(settings().getInt("a"), 2) << what;
        // symlink_status looks at the entry itself and opens nothing, which matters for the pipe.
        EXPECT_TRUE(exists(symlink_status(data / "settings.json.unreadable-1"))) << what;
    }
}

TEST_F(StoredSettings, AValueThatWouldMakeTheFileTooLargeToReadBackIsRefusedAndTheRestKept) {
    settings().set("youLeftAt", 7);
    settings().set("link", std::string("https://example.com/a"));
    // This value alone is 1,048,576 bytes, so with the rest of the file around it the limit is
    // passed. The earlier link stays, both in memory and after the restart.
    settings().set("link", std::string(1 << 20, 'x'));
    EXPECT_EQ(settings().getString("link"), "https://example.com/a");
    restart();
    EXPECT_EQ(settings().getInt("youLeftAt"), 7);
    EXPECT_EQ(settings().getString("link"), "https://example.com/a");
    EXPECT_THAT(heard("log"), ElementsAre(testing::HasSubstr("link")));
}

TEST_F(StoredSettings, AnUnwritableFolderIsLoggedAndPlayGoesOn) {
    // Permissions would not stop root.
    writeFile(data, "a file in the folder's place");
    restart();
    settings().set("a", 1);
    // The value is still served from memory, although no settings.json can be created below a path
    // that is a regular file.
    EXPECT_EQ(settings().getInt("a"), 1);
    EXPECT_THAT(heard("log"), ElementsAre(testing::HasSubstr(data / "settings.json")));
}

TEST_F(StoredSettings, AKillAtAnyMomentLeavesTheOldValuesOrTheNew) {
    // A large value makes each write take longer, so that a kill is more likely to land inside
    // one.
    const std::string ballast(50'000, 'x');
    settings().set("ballast", ballast);
    for (int round = 0; round < 15; ++round) {
        const int before = settings().getInt("count");
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The writer's loop has no end, so the kernel is told to kill it if the test process
            // dies first.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Counting from before + 1 means that a larger number in the file can only come from
            // this round's writer.
            for (int count = before + 1;; ++count)
                settings().set("count", count);
        }
        // Each look at the file while it is being written is one more moment at which the kill could have come.
        const bool hasWritten = eventually([&] { return Settings().getInt("count") > before; });
        // Round 0 takes no look and round 14 takes 14, which also moves the kill to a different
        // moment each time.
        for (int look = 0; look < round; ++look)
            EXPECT_TRUE(Settings().getString("ballast") == ballast);
        kill(writer, SIGKILL);
        // Once the writer is reaped, no write of its own can follow the restart.
        waitpid(writer, nullptr, 0);

        // The child changed only its own copy of the settings, so the parent still holds the
        // values from before the fork until it loads the file again.
        restart();
        ASSERT_TRUE(hasWritten && settings().getInt("count") > before && settings().getString("ballast") == ballast);
    }
    EXPECT_THAT(heard("log"), IsEmpty());
}

using WrittenFiles = BareEngine;

TEST_F(WrittenFiles, AFileReplacedWhileItIsReadReadsAsTheOldOrTheNew) {
    // The texts differ in both letter and length, so a mixture of the two, or one cut short,
    // equals neither.
    const std::string shorter(10'000, 'a');
    const std::string longer(10'001, 'b');
    files().write("file", shorter);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (;;)
            files().write("file", longer) && files().write("file", shorter);
    }
    // An empty text counts as mixed too, so there may be no moment at which the file is missing.
    int mixed = 0;
    for (int look = 0; look < 5'000; ++look)
        if (const std::string text = files().read("file"); text != shorter && text != longer)
            ++mixed;
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(mixed, 0);
}

TEST_F(WrittenFiles, DraftsLeftByAKilledGameAreRemovedAtTheNextStart) {
    // A draft's name ends in a process number and ".new". Linux hands out no process number this
    // high, so its writer cannot be running.
    const std::string killedGame = "RenderedImage.jpg.999999999.new";
    // Process numbers are used again after the system restarts, so a draft with this process's own
    // number can be an old one.
    const std::string sameNumberBeforeARestart = format("settings.json.%d.new", getpid());
    // The first process runs as long as the system does.
    const std::vector<std::string> notLeftBehind{"webPoster1.png.1.new", "notes.new", "notes..new", "notes.12.new.txt",
                                                 "RenderedImage.jpg"};
    // These stay: a draft whose process is running, names with no number or an empty one, one that
    // goes on after ".new", and a finished picture.
    for (const std::string& name : notLeftBehind)
        writeFile(data / name, "kept");
    writeFile(data / killedGame, "half a pic");
    writeFile(data / sameNumberBeforeARestart, "{\"a\"");
    // A folder stays even if it is named like a draft.
    create_directory(data / "a.999999998.new");
    restart();
    for (const std::string& name : notLeftBehind)
        EXPECT_EQ(readWhole(data / name), "kept") << name;
    EXPECT_FALSE(exists(data / killedGame) || exists(data / sameNumberBeforeARestart));
    EXPECT_TRUE(is_directory(data / "a.999999998.new"));
}

} // namespace
} // namespace tests
