#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/Popups.h"
#include "tests/support/Process.h"
#include "tests/support/WebServer.h"

namespace tests {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WebServer::Delivery;

struct List {
    std::string path;
    std::string file;
    std::string member;
};

inline const List posters{"/webservice/api/banner/19", "bannerFile.json", "banner1"};
inline const List moreGames{"/webservice/api/moregames/19", "moregame.json", "moregame"};
inline const List newGame{"/webservice/api/singlegame/19", "singlegame.json", "singlegame"};
inline const std::array allLists{posters, moreGames, newGame};

/// An element that every list accepts. The texts go into the JSON as they are.
inline std::string entry(const std::string& picture, const std::string& link, const std::string& name = "A game") {
    return format(R"({"icon": "%s", "bannerlandscape": "%s", "bannerportrait": "%s", )"
                  R"("ituneslink": "%s", "appname": "%s"})",
                  picture.c_str(), picture.c_str(), picture.c_str(), link.c_str(), name.c_str());
}

/// Runs of the game that share a writable folder and a promotion server.
class Promotion : public testing::Test {
protected:
    /// Ends the run before, if there is one.
    void launch(Vec2 size = {1024, 768}) {
        game.emplace(Game::Options{.size = size, .data = data.path, .online = true, .server = server.url()});
        // However busy the machine, a picture that a test holds back must not time out.
        http().limits.time = 300_s;
    }

    void serve(const List& list, const std::vector<std::string>& entries, WebServer::Delivery delivery = Whole) {
        std::string elements;
        for (const std::string& element : entries)
            elements += (elements.empty() ? "" : ", ") + element;
        server.answer(list.path, {.body = "{\"" + list.member + "\": [" + elements + "]}", .delivery = delivery});
    }

    /// Hands over answers, while the game's time stands still, until the server has been asked for `path`.
    void deliverUntilAskedFor(const std::string& path) {
        ASSERT_TRUE(eventually([&] {
            http().deliver();
            return !server.requests(path).empty();
        }));
    }

    void closePopup() {
        ASSERT_TRUE(game->child.tap("web_close"));
        game->wait(1.1_s);
    }

    /// Waits for the intro's end, and closes the poster if there is one.
    void reachTitle() {
        game->wait(untilTitleIsReady);
        if (game->shows("web_poster"))
            closePopup();
    }

    void openMoreGames() {
        game->child.tap("BT_Level_MoreApps");
        game->wait(0.75_s);
    }

    /// What is drawn in the middle of a picture.
    Pixel colorOf(std::string_view picture) {
        return pixelAt(game->shot(), game->child.find(picture).value().centre * stage().visibleSize / Vec2{1024, 768});
    }

    WebServer server;
    TemporaryFolder data;
    std::optional<Game> game;
};

template <class Case>
class PromotionWith : public Promotion, public testing::WithParamInterface<Case> {};

} // namespace tests
