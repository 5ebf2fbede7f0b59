#include "game/core/AdmobHelper.h"
#include "game/core/GameGlobals.h"
#include "tests/host/JavaTest.h"

#include <thread>

namespace tests {
namespace {

using namespace testing;
using game::AdmobHelper;
using game::globals;

class Bridge : public JavaTest {
protected:
    Bridge() { standIn = "recording"; }

    // Static and without parameters, so that it can be handed to printedBy() as it is.
    static void tellEverything() {
        AdmobHelper::hideAd();
        AdmobHelper::showAd();
        AdmobHelper::isAvailAd();
        AdmobHelper::loadAdmob();
        AdmobHelper::loadChartBoost();
        AdmobHelper::setValueForCheckScreen("closeApp");
        AdmobHelper::showMoreApps("https://example.com/?a=1&b=2");
        AdmobHelper::loadApp("1", "2", "3", "4", "5", "6");
        AdmobHelper::SaveImageAndroidJNI();
        AdmobHelper::ShareImageJNI();
    }
};

TEST_F(Bridge, EveryOperationReachesItsJavaMethod) {
    EXPECT_THAT(printedBy(tellEverything),
                ElementsAre("hideAd()", "showAd()", "isAvailAd()", "loadAdmob()", "loadChartboost()",
                            "setValueForCheckScreen(closeApp)", "showMoreApps(https://example.com/?a=1&b=2)",
                            "loadApp(1, 2, 3, 4, 5, 6)", "SaveImageAndroidJNI()", "ShareImageJNI()"));
    // Two different answers in a row show that the result comes from Java and is not a constant.
    EXPECT_TRUE(AdmobHelper::isInternetConnected());
    EXPECT_FALSE(AdmobHelper::isInternetConnected());
    EXPECT_THAT(events, ElementsAre("log ComeToShar"));
}

// Each byte that is not part of valid UTF-8 becomes a question mark of its own: three bytes of a
// four-byte character give three marks. A zero byte is replaced as well and does not end the text.
TEST_F(Bridge, AnyBytesBecomeAJavaString) {
    // Far longer than a small fixed buffer would hold.
    const std::string lengthy(100'000, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"gâteau 菓子 🎂", "gâteau 菓子 🎂"},
        {"stray \xff\x80 bytes", "stray ?? bytes"},
        {"cut short \xf0\x9f\x8e", "cut short ???"},
        {"surrogate \xed\xa0\x80", "surrogate ???"},
        {"overlong \xc0\x80", "overlong ??"},
        {std::string("a\0b", 3), "a?b"},
        {lengthy, lengthy},
    };
    for (const auto& [sent, received] : cases)
        EXPECT_THAT(printedBy([&] { AdmobHelper::showMoreApps(sent); }), ElementsAre("showMoreApps(" + received + ")"));
}

// The temporary jthread joins at the end of its statement, so Java has printed before the capture
// ends.
TEST_F(Bridge, AttachesAThreadThatJavaDoesNotKnow) {
    EXPECT_THAT(printedBy([] { std::jthread{AdmobHelper::hideAd}; }), ElementsAre("hideAd()"));
}

TEST_F(Bridge, SurvivesAHostThatIsAbsentIncompleteOrThrowing) {
    for (const char* host : {"absent", "faulty"}) {
        standIn = host;
        EXPECT_THAT(printedBy(tellEverything), IsEmpty());
        EXPECT_FALSE(AdmobHelper::isInternetConnected());
    }
    // Both hosts add to the same events, and the order and any further lines are left open.
    EXPECT_THAT(events, IsSupersetOf({"log The host has no loadApp", "log The host's showMoreApps failed",
                                      "log The host has no isConnected", "log The host's isConnected failed"}));
    // Earlier failures must not spoil later calls, so a working host has to answer again.
    standIn = "recording";
    EXPECT_TRUE(AdmobHelper::isInternetConnected());
}

using EntryPoints = Bridge;

TEST_F(EntryPoints, SetTheHostsFlagsOnTheMainLoop) {
    // The rows hold references to the flags and depend on their order. "AvailAd" leaves isAvail
    // true, which gives "NotAvailAd" something to change; otherwise the check before the step
    // would fail.
    const std::tuple<const char*, const bool&, bool> cases[] = {{"AvailAd", globals.isAvail, true},
                                                                {"NotAvailAd", globals.isAvail, false},
                                                                {"HideBannerAd", globals.IsBannerShow, true},
                                                                {"ShowBannerAd", globals.IsBannerShow, false}};
    for (const auto& [method, flag, expected] : cases) {
        callFromJava(method);
        EXPECT_NE(flag, expected) << method;
        mainLoop.step();
        EXPECT_EQ(flag, expected) << method;
    }
}

TEST_F(EntryPoints, StoreShowAndEndOnTheMainLoopInTheOrderOfCalling) {
    callFromJava("myCppFunction");
    callFromJava("myInternetMessage");
    callFromJava("endGame", "com.tovrella.gildenmarch.Feedback");
    // Nothing may happen on the calling thread; a single step then carries out all three calls.
    EXPECT_THAT(events, IsEmpty());
    mainLoop.step();
    // The space after "quit" separates the kind of event from its empty detail.
    EXPECT_THAT(events, ElementsAre("store V4VC_PlayVideo1 true", "message No Ad to show", "quit "));
    EXPECT_TRUE(mainLoop.hasEnded());
}

TEST_F(EntryPoints, HandOverSixWellFormedIdentifiersOnTheMainLoop) {
    EXPECT_THAT(printedBy([&] { callFromJava("initGameViaNative"); }), IsEmpty());
    // One identifier with a tilde, three with a slash and two of hexadecimal digits make the six.
    // Only their shape is checked.
    EXPECT_THAT(printedBy([&] { mainLoop.step(); }),
                ElementsAre(MatchesRegex(R"(loadApp\(.{11}[0-9]{16}~[0-9]{10}, (.{11}[0-9]{16}/[0-9]{10}, ){3})"
                                         R"([0-9a-f]{24}, [0-9a-f]{40}\))")));
}

} // namespace
} // namespace tests
