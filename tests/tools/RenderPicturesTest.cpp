/*
 * Runs the rendering script on small made-up folders and compares the package before and after.
 * The fixture starts each test with a package that holds an outdated picture, which a refused run
 * must keep and a successful one must delete.
 */
#include "engine/storage/Files.h"
#include "tests/support/Process.h"
#include "tools/harness/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <map>

namespace tests {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// The build runs it on every change to a sheet, and a picture that it deletes is one that the game no longer finds.
class RenderPictures : public Test {
protected:
    RenderPictures() {
        // The old picture is there in both densities and in the script's record, as if an earlier
        // run had made it.
        writeFile(package / "gone.png", "an old picture");
        writeFile(package / "2x/gone.png", "the same at double density");
        writeFile(package / ".rendered.json", R"({"gone.png": "a hash"})");
    }

    Process run(const fs::path& sources) const {
        return Process({SOURCE_DIR "/tools/render_pictures.py", sources, package});
    }

    /// Every file of the package, with its bytes.
    std::map<fs::path, std::string> packed() const {
        // Keys are relative paths in sorted order, so comparing two of these maps shows any file
        // added, removed or changed, and the listing below has a fixed order.
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(package))
            files[relative(entry.path(), package)] =
                entry.is_directory() ? "a folder" : engine::readWhole(entry.path());
        return files;
    }

    const harness::TemporaryFolder folder;
    // Declared after `folder`, from which it is initialised.
    const fs::path package = folder.path / "package";
};

TEST_F(RenderPictures, RefusesAFolderWithoutSheetsAndLeavesThePackageAsItWas) {
    create_directory(folder.path / "empty");
    writeFile(folder.path / "parts/shapes.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg"><circle id="dot" r="4"/></svg>)");
    const auto before = packed();
    // In turn: a folder that does not exist, an empty one, one whose SVG file has shapes but no
    // picture, and a file in place of a folder.
    for (const fs::path& sources :
         {folder.path / "pitcures", folder.path / "empty", folder.path / "parts", folder.path / "package/gone.png"}) {
        Process render = run(sources);
        EXPECT_THAT(render.finish(), Optional(Ne(0))) << sources;
        EXPECT_EQ(render.output(), "") << sources;
        EXPECT_THAT(render.errors(), HasSubstr(sources.string() + " holds no SVG sheets")) << sources;
        EXPECT_EQ(packed(), before) << sources;
    }
}

TEST_F(RenderPictures, RendersEachPictureTwiceAndDeletesThoseThatNoSheetDrawsAnyMore) {
    writeFile(folder.path / "pictures/room/sheet.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
              R"(<svg id="new.png" width="10" height="10"><rect width="10" height="10"/></svg></svg>)");
    Process render = run(folder.path / "pictures");
    EXPECT_EQ(render.finish(), 0) << render.errors();
    // Counts pictures, not files: the one picture is written at both densities.
    EXPECT_EQ(render.output(), "Rendered 1 of 1 pictures\n");
    std::vector<fs::path> files;
    for (const auto& [file, bytes] : packed())
        files.push_back(file);
    // An exact list, so it also proves that both copies of gone.png have been deleted.
    EXPECT_THAT(files, ElementsAre(".rendered.json", "2x", "2x/new.png", "new.png"));
}

} // namespace
} // namespace tests
