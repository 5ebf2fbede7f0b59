/*
 * Feeds the title's promotion lists, pictures and links that are missing, broken, endless or late,
 * and checks that the game stays playable. Most tests set up answers on a local server, launch a
 * game and then look at three things: the files in its data folder, the requests that the server
 * saw and the lines that the game recorded. Tables of named cases feed the parameterised tests,
 * which share one check of a title without posters.
 */
#include "game/core/BuildSettings.h"
#include "game/promotion/PromotionClient.h"
#include "tests/game/promotion/Promotion.h"

namespace tests {
namespace {

using game::PromotionClient;
using testing::StartsWith;

template <class Input>
struct Case {
    std::string name;
    Input input;

    // Google Test finds this by argument lookup. PrintToStringParamName then turns the name into
    // part of the test's name, so names may hold only letters, digits and underscores.
    friend void PrintTo(const Case& it, std::ostream* out) { *out << it.name; }
};

template <class Input>
class BadServer : public PromotionWith<Case<Input>> {
protected:
    void expectAPlainTitleThatCanBePlayed() {
        // The base class depends on Input, so its members are found only through this->. The local
        // name keeps the lines below short.
        Game& game = *this->game;
        game.wait(untilTitleIsReady);
        EXPECT_FALSE(game.shows("web_") || game.shows("black_screen"));
        game.child.tap("BT_Level_MoreApps");
        EXPECT_THAT(storePages(game), ElementsAre(game::storeDeveloperPageURL));
        game.child.tap("main_play.png");
        game.wait(1_s);
        EXPECT_EQ(game.scene(), "SelectionScreen");
    }
};

/// With no answer, the connection is refused.
using FailedList = BadServer<std::optional<WebServer::Answer>>;

TEST_P(FailedList, IsLoggedAndLeavesTheStoredListWhole) {
    const auto& answer = GetParam().input;
    // Each list already has a good copy on disk, so the end of the test can tell whether a failed
    // download has touched it.
    for (const List& list : allLists) {
        writeFile(data.path / list.file, siteFile(list.path));
        server.answer(list.path, answer.value_or(WebServer::Answer{}));
    }
    // The limit can only be changed in a running game, so the title that asks is the third: the next with a poster.
    game.emplace(Game::Options{.data = data.path, .server = answer ? server.url() : WebServer::refusingUrl});
    // An answer that is held back never arrives, so the limit is cut to 0.2 seconds to keep the
    // test short.
    if (answer && answer->delivery == Held)
        http().limits.time = 0.2_s;
    game->enter("title");
    game->recorder.online = true;
    game->enter("title");

    expectAPlainTitleThatCanBePlayed();
    const std::vector<std::string> logged = game->heard("log onHttpRequestCompleted - ");
    // Each failed list logs three lines: the response code, the failure and the error text.
    ASSERT_EQ(logged.size(), 3 * allLists.size());
    EXPECT_THAT(std::vector(logged.begin(), logged.begin() + 3),
                ElementsAre(StartsWith("log onHttpRequestCompleted - Response code: "),
                            "log onHttpRequestCompleted - Response failed",
                            StartsWith("log onHttpRequestCompleted - Error buffer: ")));
    for (const List& list : allLists)
        EXPECT_EQ(files().read(list.file), siteFile(list.path));
}

// The bodies of CutOff and TooLong are well-formed lists, so only the way they arrive can make
// them fail. TooLong is 16 bytes of list and then as many spaces as the limit allows in all, which
// is 16 bytes too many.
const FailedList::ParamType failures[] = {
    {"Refused", std::nullopt},
    {"NotFound", {{.body = "Not found", .status = 404}}},
    {"ServerError", {{.body = "%s%n", .status = 500}}},
    {"NeverAnswered", {{.delivery = Held}}},
    {"CutOff", {{.body = "{\"moregame\": []}", .delivery = CutOff}}},
    {"Endless", {{.delivery = Endless}}},
    {"RedirectedToAFile", {{.redirect = "file://" SOURCE_DIR "/site/webservice/api/banner/19"}}},
    {"TooLong", {{.body = "{\"moregame\": []}" + std::string(PromotionClient::mostListBytes, ' ')}}},
};
INSTANTIATE_TEST_SUITE_P(Answers, FailedList, testing::ValuesIn(failures), testing::PrintToStringParamName());

TEST_F(Promotion, AListUpToItsLimitIsRead) {
    for (const List& list : allLists) {
        std::string body = siteFile(list.path);
        // Spaces after the JSON change nothing in its meaning, so the body is valid and exactly as
        // long as the limit allows.
        body.resize(PromotionClient::mostListBytes, ' ');
        server.answer(list.path, {body});
    }
    launch();
    game->wait(1_s);
    EXPECT_TRUE(game->shows("web_poster"));
    for (const List& list : allLists)
        EXPECT_EQ(files().read(list.file).size(), PromotionClient::mostListBytes) << list.file;
}

/// LIST stands for the member that the list is read from.
using UnusableList = BadServer<std::string>;

TEST_P(UnusableList, IsStoredAsItCameAndLeadsNowhere) {
    const auto body = [](const List& list) {
        std::string text = GetParam().input;
        const size_t member = text.find("LIST");
        // The 4 is the length of LIST. A body without that word goes out as it is.
        return member == text.npos ? text : text.replace(member, 4, list.member);
    };
    for (const List& list : allLists)
        server.answer(list.path, {body(list)});
    launch();

    expectAPlainTitleThatCanBePlayed();
    // One bad element spoils the whole list: no picture is fetched, not even for the good entry
    // beside it.
    EXPECT_THAT(server.requests("/pictures"), IsEmpty());
    EXPECT_THAT(game->heard("store webPoster"), IsEmpty());
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 2) << "the next poster has its turn";
    for (const List& list : allLists)
        EXPECT_TRUE(exists(data.path / list.file) && files().read(list.file) == body(list)) << list.file;
}

const std::string goodEntry = entry("/pictures/icon_1.png", "https://example.com/");
// As deep as a list that is not too long can be.
const std::string brackets(PromotionClient::mostListBytes / 2 - 100, '[');
// As long as the longest text allowed, so that any address put in front of it takes the whole over
// the limit.
const std::string tooLong(PromotionClient::longestText, 'x');

// Most bodies hold a good entry beside their fault, so a reader that skipped only the bad part
// would show a poster. NotText gives its length because it holds a zero byte, and FieldIsANumber
// drops the entry's opening brace to put the number in front of its members.
const UnusableList::ParamType unusableLists[] = {
    {"Empty", ""},
    {"TwoBytes", "{}"},
    {"WithoutItsMember", "{ }"},
    {"NotText", {"\xff\0\r\n\x1a", 5}},
    {"RootIsAnArray", "[" + goodEntry + "]"},
    {"MemberIsAnObject", R"({"LIST": )" + goodEntry + "}"},
    {"ElementIsNull", R"({"LIST": [)" + goodEntry + ", null]}"},
    {"FieldIsMissing", R"({"LIST": [)" + goodEntry + ", {}]}"},
    {"FieldIsANumber", R"({"LIST": [{"ituneslink": 7, )" + goodEntry.substr(1) + "]}"},
    {"FollowedByRubbish", R"({"LIST": [)" + goodEntry + "]},"},
    {"BracketsLeftOpen", brackets},
    {"BracketsClosedAgain", R"({"LIST": )" + brackets + std::string(brackets.size(), ']') + "}"},
    {"LinkTooLong", R"({"LIST": [)" + entry("/pictures/icon_1.png", "https://example.com/" + tooLong) + "]}"},
    {"AddressTooLong", R"({"LIST": [)" + entry("/pictures/icon_1.png?" + tooLong, "https://example.com/") + "]}"},
};
INSTANTIATE_TEST_SUITE_P(Bodies, UnusableList, testing::ValuesIn(unusableLists), testing::PrintToStringParamName());

using BadPicture = BadServer<std::string>;

TEST_P(BadPicture, IsDroppedInSilence) {
    const std::string icon = siteFile("/pictures/icon_1.png");
    server.answer("/words", {"<html>Hello</html>"});
    server.answer("/half", {icon.substr(0, icon.size() / 2)});
    // The header claims 3.6 billion pixels, over 14 GB at four bytes each, so the size has to be
    // refused before memory is set aside for it.
    server.answer("/absurd", {pngClaiming(60'000, 60'000)});
    server.answer("/endless", {.delivery = Endless});
    for (const List& list : allLists)
        serve(list, std::vector(16, entry(GetParam().input, "https://example.com/")));
    launch();

    expectAPlainTitleThatCanBePlayed();
    // Failed lists are logged, but failed pictures are not.
    EXPECT_THAT(game->heard("log onHttpRequestCompleted"), IsEmpty());
}

const BadPicture::ParamType badPictures[] = {
    {"LocalFile", "file://" SOURCE_DIR "/site/pictures/icon_1.png"},
    {"NoAddress", ""},
    {"FormatString", "%s%n%s%n"},
    {"Refused", WebServer::refusingUrl},
    {"NotFound", "/nothing"},
    {"NotAPicture", "/words"},
    {"HalfAPicture", "/half"},
    {"AbsurdSize", "/absurd"},
    {"Endless", "/endless"},
};
INSTANTIATE_TEST_SUITE_P(Addresses, BadPicture, testing::ValuesIn(badPictures), testing::PrintToStringParamName());

TEST_F(Promotion, AListThatCannotBeStoredIsNotUsed) {
    // A folder under the list's own name makes storing it fail. The server's answers are good, so
    // the absence of picture requests comes from that alone.
    for (const List& list : allLists)
        create_directory(data.path / list.file);
    launch();
    game->wait(untilTitleIsReady);
    EXPECT_THAT(server.requests("/pictures"), IsEmpty());
    EXPECT_TRUE(titleTakesTouches(*game));
}

TEST_F(Promotion, AStoreLinkGoesOnlyToTheHostWhichVetsIt) {
    serve(posters, {entry("/pictures/icon_1.png", "file:///etc/passwd%s%n")});
    launch();
    game->wait(1_s);
    game->child.tap("web_poster");
    // The link reaches the host unchanged, with its percent signs intact in the log as well, and
    // the game opens nothing itself.
    EXPECT_THAT(storePages(*game), ElementsAre("file:///etc/passwd%s%n"));
    EXPECT_THAT(game->heard("log Request to"), ElementsAre("log Request to: file:///etc/passwd%s%n"));
    EXPECT_THAT(game->heard("open"), IsEmpty());
}

TEST_F(Promotion, ListsThatComeAfterTheTitleHasGoneAreDroppedUnread) {
    launch();
    // The title is left before any time passes for the lists to arrive in, so they must be neither
    // stored nor followed.
    game->enter("selection");
    game->wait(1_s);
    for (const List& list : allLists)
        EXPECT_FALSE(exists(data.path / list.file));
    EXPECT_THAT(server.requests("/pictures"), IsEmpty());
}

TEST_F(Promotion, PicturesThatComeAfterTheTitleHasGoneChangeNothing) {
    for (const List& list : allLists) {
        // The answers are held back, so that the title can be left after it has asked for the
        // pictures and before they come.
        server.answer("/late/" + list.member, {.body = png({8, 8}, ink::red), .delivery = Held});
        serve(list, std::vector(16, entry("/late/" + list.member, "https://example.com/")));
    }
    launch();
    for (const List& list : allLists)
        deliverUntilAskedFor("/late/" + list.member);
    // The new title must not ask for lists of its own, or a poster on show could have come from
    // those.
    game->recorder.online = false;
    game->enter("title");
    server.release();

    game->wait(untilTitleIsReady);
    EXPECT_FALSE(game->shows("web_"));
    // The 16 entries of a list share one address, which is asked for only once.
    EXPECT_EQ(server.requests("/late/").size(), allLists.size());
    EXPECT_TRUE(titleTakesTouches(*game));
}

} // namespace
} // namespace tests
