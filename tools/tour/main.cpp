// Plays the game and writes contact sheets of each scene, so that every stage can be looked at.

#include "engine/platform/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "tools/harness/CommandLine.h"
#include "tools/harness/Player.h"

#include <charconv>
#include <cstdio>

using namespace engine;
using namespace harness;

namespace {

constexpr char usage[] = "usage: tour FOLDER [CHOICE of the flavour and decorations, from 1 to 5; by default 4]";
constexpr int columns = 4;
constexpr size_t shotsToASheet = 20;
constexpr float tileWidth = 512;
constexpr float gap = 6;
/// Shorter than any pour.
constexpr Seconds betweenShots = 1.25_s;

// Hooks into the game's frames for as long as it lives, gathers shots of the current scene and
// writes them out when the scene changes or a sheet is full. The hook holds this object's address,
// so the object must not be moved or copied and must end before the game does. A second one on the
// same game would replace the first one's hook.
class ContactSheets {
public:
    ContactSheets(Simulation& game, std::string prefix) : game(game), prefix(std::move(prefix)) {
        game.afterEachFrame = [this] { watch(); };
    }
    ~ContactSheets() { game.afterEachFrame = nullptr; }

private:
    void watch() {
        if (game.recorder.scene != scene) {
            // Comes before scene is updated, because the file is named after the scene that the
            // shots were taken in.
            write();
            scene = game.recorder.scene;
            nextShot = game.now() + 0.5_s;
        } else if (game.now() >= nextShot) {
            shots.push_back(Texture::of(game.shot()));
            // Counts from the planned time, not from now, so that late frames do not add up: a
            // scene first seen at 10 s has shots due at 10.5, 11.75 and 13 s.
            nextShot += betweenShots;
            if (shots.size() == shotsToASheet)
                write();
        }
    }

    void write() {
        if (shots.empty())
            return;
        // Keeps the screen's proportions: shots of 1024x768 become tiles of 512x384 in cells of
        // 518x390.
        const Vec2 tile = shots.front()->size * (tileWidth / shots.front()->size.x);
        const Vec2 cell = tile + Vec2{gap, gap};
        const int rows = (shots.size() + columns - 1) / columns;
        Canvas sheet(cell * Vec2{columns, float(rows)});
        for (int index = 0; const auto& shot : shots) {
            // The first row gets the greatest y. With 5 shots there are 2 rows, so shot 0 lands in
            // column 0 one cell up, and shot 4 in column 0 at y 0.
            const Vec2 corner = cell * Vec2{float(index % columns), float(rows - 1 - index / columns)};
            sheet.add({.texture = shot.get(), .transform = Transform::placing(corner + Vec2{gap, gap} / 2, tile)});
            ++index;
        }
        const std::string name = format("%s-%02d-%s.jpg", prefix.c_str(), ++written, scene.c_str());
        writePicture(game.photograph(sheet), name, ImageFormat::Jpeg);
        std::printf("%s\n", name.c_str());
        // Only now may the textures go, since the sheet refers to them by bare pointers until it
        // has been photographed.
        shots.clear();
    }

    Simulation& game;
    std::string prefix;
    std::string scene;
    Seconds nextShot{};
    std::vector<std::shared_ptr<Texture>> shots;
    int written = 0;
};

void tour(Vec2 screen, int favourite, const std::filesystem::path& folder) {
    Simulation game({.size = screen}, {});
    Player child(game);
    child.favourite = favourite;
    child.ponders = 2 * betweenShots;
    // Declared after game, so it is destroyed first and can still clear its hook there, even when
    // an exception leaves this function.
    const ContactSheets sheets(game, folder / format("%gx%g", screen.x, screen.y));
    // The intro first, then the two scenes that a game does not pass through.
    game.wait(12_s);
    bool finished = child.finishGame();
    game.enter("1");
    // A failure is only noted here, so the remaining scenes are still played and photographed
    // before the error is thrown.
    finished &= child.finishScene();
    game.enter("photo");
    game.wait(2_s);
    if (!child.finishScene() || !finished)
        throw std::runtime_error("the game got stuck");
}

/// 0 for what is no choice.
int parseChoice(std::string_view text) {
    int choice = 0;
    const char* end = text.data() + text.size();
    const bool whole = std::from_chars(text.data(), end, choice) == std::from_chars_result{end, {}};
    return whole && choice >= 1 && choice <= 5 ? choice : 0;
}

} // namespace

int main(int count, char** words) try {
    if (answeredHelp({words + 1, words + count}, usage))
        return 0;
    // A word that looks like an option is one that tour does not have, not a folder to fill.
    const int favourite = count == 3 ? parseChoice(words[2]) : 4;
    // The count is tested first, because words[1] is no word to look into when the folder was left
    // out.
    if (count < 2 || count > 3 || words[1][0] == '-' || favourite == 0)
        throw std::runtime_error(usage);
    std::filesystem::create_directories(words[1]);
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1920, 1080}, Vec2{2400, 1080}})
        tour(screen, favourite, words[1]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "tour: %s\n", error.what());
    return 1;
}
