#include "engine/storage/Settings.h"
#include "game/core/GameGlobals.h"
#include "tests/game/whole/Toddler.h"
#include "tests/support/WebServer.h"

namespace tests {
namespace {

struct Playground {
    std::string name;
    /// The router's entry that leads there; none for the scene of the launch.
    std::string entry;
    /// About how long the child takes over it.
    Seconds length;
};

void PrintTo(const Playground& playground, std::ostream* out) {
    *out << playground.name;
}

const Playground playgrounds[] = {
    {"Splash", "", 20_s},          {"SplashOnline", "title", 22_s}, {"SelectionScreen", "selection", 1_s},
    {"Certificate", "photo", 1_s}, {"Screen1", "1", 45_s},          {"Screen2", "2", 80_s},
    {"Screen3", "3", 70_s},        {"Screen4", "4", 25_s},          {"Screen5", "5", 75_s},
    {"Screen6", "6", 70_s},        {"Screen7", "7", 75_s},          {"Screen8", "8", 40_s},
    {"Screen9", "9", 28_s},        {"Screen10", "10", 15_s},        {"Screen10_1", "10", 15_s},
    {"Screen10_2", "10", 18_s},    {"Screen11", "11", 21_s},
};

/// Only the shape matters to a touch, and small screens load small pictures.
constexpr std::array<Vec2, 5> screens{{{1024, 768}, {1024, 576}, {1100, 495}, {640, 480}, {576, 768}}};

/// NEVER_STUCK_SEEDS=1-1000 asks for a long run, and NEVER_STUCK_SEEDS=17 for a single seed.
std::pair<uint32_t, uint32_t> seedRange() {
    unsigned first = 1;
    unsigned last = 10;
    if (const char* text = std::getenv("NEVER_STUCK_SEEDS"); text && std::sscanf(text, "%u-%u", &first, &last) == 1)
        last = first;
    return {first, last};
}

std::string lastMoments(const Game& game, Seconds handOver) {
    std::string text = format("The child took over at %.2f s.", handOver.count());
    for (const auto& [time, line] : game.all())
        if (abs(time - handOver) < 15_s && !line.starts_with("log ") && !line.starts_with("host "))
            text += format("\n%7.2f %s", time.count(), line.c_str());
    text += "\nShe is stuck with";
    for (const SeenSprite& sprite : game.child.findAll(""))
        text += ' ' + sprite.picture;
    return text;
}

class NeverStuck : public testing::TestWithParam<Playground> {
protected:
    void arrive(Game& game, uint32_t seed) {
        const auto& [name, entry, length] = GetParam();
        if (name == "SplashOnline") {
            settings().set("youLeftAt", int(2 + seed % 10));
            game.child.continues = seed % 3 != 0;
            // Now and then the device is online and the server is not.
            game::globals.promotionServer = seed % 4 != 0 ? site.url() : WebServer::refusingUrl;
            game.recorder.online = true;
            // The poster comes at every other visit, and the launch has had its turn.
            if (seed % 7 != 0)
                game.enter(entry);
        } else if (name != "Splash" && seed % 2 == 0) {
            // As after a look at the title's list: More games opens its popup.
            game.recorder.online = game::globals.isLoadMoreGames = game::globals.isLoadedAllImageFromServer = true;
        }
        game.enter(entry);
        while (entry == "10" && game.scene() != name)
            ASSERT_TRUE(game.child.finishScene());
    }

    void play(uint32_t seed) {
        Game game({.size = screens[seed % screens.size()], .seed = seed});
        game.child.favourite = 1 + seed / screens.size() % 5;
        ASSERT_NO_FATAL_FAILURE(arrive(game, seed));
        const int scenesBefore = game.recorder.scenesSoFar;
        const auto isOver = [&] { return game.recorder.scenesSoFar != scenesBefore || game.hasEnded(); };

        Toddler toddler(game, seed);
        const Seconds length = GetParam().length;
        // The child plays up to some depth, which is none at all for one seed in five.
        if (!game.child.finishScene(toddler.someOf(length) - length / 5))
            toddler.hammer(3_s + toddler.someOf(length));
        const Seconds hammeredUntil = game.now();
        ASSERT_TRUE(isOver() || game.child.finishScene()) << lastMoments(game, hammeredUntil);

        // The transcript has checked the loops at the change; none may start late either.
        const std::vector<std::string> loops = game.loops;
        game.wait(2_s);
        EXPECT_EQ(game.loops, loops);
        if (game.scene() == "SelectionScreen" && !game.hasEnded()) {
            EXPECT_TRUE(game.child.finishScene()) << "what was left behind blocks the next scene";
        }
    }

    WebServer site;
};

TEST_P(NeverStuck, CanBeFinishedAfterAnyHammering) {
    const auto [first, last] = seedRange();
    for (uint32_t seed = first; seed <= last && !HasFailure(); ++seed) {
        // Said beforehand, as a crash leaves no time for it.
        std::cout << format("NEVER_STUCK_SEEDS=%u wholeGameTests --gtest_filter='*NeverStuck*/%s'", seed,
                            GetParam().name.c_str())
                  << std::endl;
        play(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, NeverStuck, testing::ValuesIn(playgrounds), testing::PrintToStringParamName());

} // namespace
} // namespace tests
