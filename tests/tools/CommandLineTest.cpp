/*
 * Runs the built programs and the scripts of the source tree as child processes, and checks their
 * exit status, both output streams and the folder they ran in. One test goes through the ways to
 * ask for help, the other through command lines that must be refused.
 */
#include "tests/support/Process.h"
#include "tools/harness/Simulation.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// The programs are looked for beside the package. This and `source` stand first because the paths
// below are built from them as the program starts, in order of declaration.
const fs::path built = harness::builtPackage().parent_path();
const fs::path source = SOURCE_DIR;
const fs::path bench = built / "bench", leftovers = built / "leftovers", poster = built / "poster";
const fs::path replay = built / "replay", tour = built / "tour";
const fs::path renderPictures = source / "tools/render_pictures.py", realGame = source / "tools/bench/real_game.py";
const fs::path makeSounds = source / "assets/sounds/source/make_sounds.py", check = source / "check";

/// People and scripts call the tools by hand, so these run the programs themselves, each in an empty folder that is
/// also its home: whatever it writes is seen there.
class EveryTool : public Test {
protected:
    Process start(const fs::path& tool, const Words& words) const {
        // `env -C` changes the folder before the tool starts, and both variables point into it, so
        // files meant for the home or data folder turn up there too.
        Words command{"env", "-C", folder.path, "HOME=" + folder.path.string()};
        command.push_back("XDG_DATA_HOME=" + (folder.path / "data").string());
        command.push_back(tool);
        command.insert(command.end(), words.begin(), words.end());
        return Process(command);
    }

    // New for each test but shared by its loop: a file that one tool leaves behind also fails the
    // checks of those after it.
    const harness::TemporaryFolder folder;
};

TEST_F(EveryTool, AnswersHelpWithItsUsageOnStandardOutputAndWritesNothing) {
    for (const fs::path& tool :
         {bench, leftovers, poster, replay, tour, renderPictures, realGame, makeSounds, check, source / "play"})
        for (const std::string help : {"--help", "-h"}) {
            Process process = start(tool, {help});
            EXPECT_EQ(process.finish(), 0) << tool << ' ' << help;
            EXPECT_THAT(process.output(), StartsWith("usage: ")) << tool << ' ' << help;
            EXPECT_EQ(process.errors(), "") << tool << ' ' << help;
            EXPECT_TRUE(is_empty(folder.path)) << tool << ' ' << help;
        }
}

TEST_F(EveryTool, RefusesAWrongCommandLineOnStandardErrorAndWritesNothing) {
    // Values such as "5x" and "4x" begin with a good number, so a tool that reads only the leading
    // digits is caught.
    const std::pair<fs::path, Words> cases[] = {
        {bench, {"--fast"}},
        {leftovers, {"--runs", "many"}},
        {leftovers, {"--runs", "5x"}},
        {poster, {"--fast"}},
        {poster, {"--size", "640x480x"}},
        {tour, {}},
        {tour, {"--fast"}},
        {tour, {"sheets", "6"}},
        {tour, {"sheets", "4x"}},
        {tour, {"sheets", "4", "more"}},
        {renderPictures, {"pitcures", "package"}},
        {renderPictures, {"--fast", "pictures", "package"}},
        {realGame, {"--build", "nowhere"}},
        {realGame, {"--games", "many"}},
        {makeSounds, {"--fast"}},
        {check, {"--fast"}},
    };
    for (const auto& [tool, words] : cases) {
        Process process = start(tool, words);
        // `Optional` also fails when there is no exit status at all, so a refusal has to be a
        // proper exit.
        EXPECT_THAT(process.finish(), Optional(Ne(0))) << tool << ' ' << PrintToString(words);
        EXPECT_EQ(process.output(), "") << tool << ' ' << PrintToString(words);
        EXPECT_THAT(process.errors(), Not(IsEmpty())) << tool << ' ' << PrintToString(words);
        EXPECT_TRUE(is_empty(folder.path)) << tool << ' ' << PrintToString(words);
    }
}

} // namespace
} // namespace tests
