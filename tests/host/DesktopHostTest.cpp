/*
 * Runs the game's host requests against the desktop host, as standIn stays empty. Effects are
 * looked for where a user would find them: in the home folder, in the lines printed and in the
 * arguments that a substitute xdg-open notes down. Requests that concern the game itself show in
 * the globals or in mainLoop, after a step. Each test begins with an empty home, since the base
 * class removes it afterwards.
 */
#include "engine/storage/Files.h"
#include "game/core/AdmobHelper.h"
#include "game/core/GameGlobals.h"
#include "tests/host/JavaTest.h"
#include "tests/support/Process.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace tests {
namespace {

using namespace testing;
using engine::readWhole;
using game::AdmobHelper;
using game::globals;

class DesktopHost : public JavaTest {
protected:
    /// The opener notes its arguments and then stays, like a browser, until the test is over.
    DesktopHost() {
        // The script's loop ends once "opened" is gone, which the base class sees to by removing
        // the home.
        writeFile(home() / "bin/xdg-open", "#!/bin/sh\n"
                                           "printf '%s\\n' \"$# $1\" >>\"$HOME/opened\"\n"
                                           "while [ -e \"$HOME/opened\" ]; do sleep 0.1; done\n");
        permissions(home() / "bin/xdg-open", std::filesystem::perms::owner_all);
    }

    /// Each as "ARGUMENT-COUNT ARGUMENT", once there are so many.
    static std::vector<std::string> opened(size_t count) {
        const auto lines = [] { return linesOf(readWhole(home() / "opened")); };
        EXPECT_TRUE(eventually([&] { return lines().size() >= count; }));
        // Reads the file afresh, so lines beyond the awaited count are returned too and fail an
        // exact match.
        return lines();
    }

    // The default data folder applies because the machine is started without XDG_DATA_HOME.
    const std::filesystem::path keepsake = home() / ".local/share/sprinkle-works/RenderedImage.jpg";
};

TEST_F(DesktopHost, HasNoAdvertising) {
    // Starts as true, so that the false at the end must come from one of the requests.
    globals.isAvail = true;
    AdmobHelper::loadApp("1", "2", "3", "4", "5", "6");
    AdmobHelper::loadAdmob();
    AdmobHelper::loadChartBoost();
    AdmobHelper::isAvailAd();
    for (const auto bannerRequest : {AdmobHelper::showAd, AdmobHelper::hideAd}) {
        // Reset each time, as both requests are expected to leave the flag true.
        globals.IsBannerShow = false;
        bannerRequest();
        mainLoop.step();
        EXPECT_TRUE(globals.IsBannerShow);
    }
    EXPECT_FALSE(globals.isAvail);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(DesktopHost, EndsTheGameAfterCloseApp) {
    // The harmless value comes first, as the game cannot be un-ended for a second try.
    for (const std::string value : {"somethingElse", "closeApp"}) {
        AdmobHelper::setValueForCheckScreen(value);
        AdmobHelper::loadAdmob();
        mainLoop.step();
        EXPECT_EQ(mainLoop.hasEnded(), value == "closeApp");
    }
}

bool leadsOut(const ifaddrs& card) {
    if (!card.ifa_addr || (card.ifa_flags & (IFF_UP | IFF_RUNNING)) != (IFF_UP | IFF_RUNNING))
        return false;
    if (card.ifa_addr->sa_family == AF_INET) {
        const uint32_t address = ntohl(reinterpret_cast<const sockaddr_in*>(card.ifa_addr)->sin_addr.s_addr);
        return address >> 24 != 127 && address >> 16 != (169 << 8 | 254);
    }
    // The cast only forms a pointer; the family is tested before anything is read through it.
    const in6_addr* address = &reinterpret_cast<const sockaddr_in6*>(card.ifa_addr)->sin6_addr;
    return card.ifa_addr->sa_family == AF_INET6 && !IN6_IS_ADDR_LOOPBACK(address) && !IN6_IS_ADDR_LINKLOCAL(address);
}

TEST_F(DesktopHost, IsConnectedWhenAnInterfaceLeadsOut) {
    ifaddrs* cards = nullptr;
    ASSERT_EQ(getifaddrs(&cards), 0);
    bool online = false;
    // The list has an entry for each address, and one that leads out is enough.
    for (const ifaddrs* card = cards; card; card = card->ifa_next)
        online |= leadsOut(*card);
    freeifaddrs(cards);
    EXPECT_EQ(AdmobHelper::isInternetConnected(), online);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(DesktopHost, OpensOnlyWebLinksEachAsOneArgumentAndWithoutWaiting) {
    // The near misses matter here: a leading space, a longer scheme, and a scheme with nothing
    // behind it.
    for (const std::string link :
         {"", "file:///etc/passwd", "javascript:go('https://a')", "--manual", " https://a", "httpx://a", "https://"})
        EXPECT_THAT(printedBy([&] { AdmobHelper::showMoreApps(link); }), ElementsAre("Not opening " + link));

    // Characters that a shell would act on must arrive unchanged. The two openers run side by
    // side, so their order is open.
    AdmobHelper::showMoreApps("https://example.com/a b;$(reboot)&c='🎂'");
    AdmobHelper::showMoreApps("HTTP://example.com");
    EXPECT_THAT(opened(2), UnorderedElementsAre("1 https://example.com/a b;$(reboot)&c='🎂'", "1 HTTP://example.com"));
}

TEST_F(DesktopHost, SavesTheKeepsakeNeverOverAnEarlierOne) {
    const auto save = [&](const char* picture) {
        // Every picture replaces the keepsake, so the earlier copies must hold their own contents.
        writeFile(keepsake, picture);
        AdmobHelper::SaveImageAndroidJNI();
    };
    save("first");
    save("second");
    EXPECT_EQ(readWhole(home() / "Pictures/Sprinkle Works 1.jpg"), "first");
    EXPECT_EQ(readWhole(home() / "Pictures/Sprinkle Works 2.jpg"), "second");

    // The commented line must be ignored, $HOME replaced and the escaped quotes undone. Numbering
    // starts at 1 again in the new folder.
    writeFile(home() / ".config/user-dirs.dirs", "#XDG_PICTURES_DIR=\"$HOME/Old\"\n"
                                                 "XDG_PICTURES_DIR=\"$HOME/Mes \\\"clichés\\\"\"\n");
    save("third");
    EXPECT_EQ(readWhole(home() / "Mes \"clichés\"/Sprinkle Works 1.jpg"), "third");
}

TEST_F(DesktopHost, SaysSoWhenTheKeepsakeCannotBeSaved) {
    writeFile(keepsake, "cake");
    // A plain file of this name prevents a folder from being made there.
    writeFile(home() / "Pictures", "a file in the way");
    EXPECT_THAT(printedBy(AdmobHelper::SaveImageAndroidJNI), ElementsAre(StartsWith("Cannot save the picture")));
}

TEST_F(DesktopHost, SavesAndSharesNothingUntilThereIsAKeepsake) {
    for (const auto request : {AdmobHelper::SaveImageAndroidJNI, AdmobHelper::ShareImageJNI})
        EXPECT_THAT(printedBy(request), ElementsAre("There is no picture yet"));
    EXPECT_FALSE(exists(home() / "Pictures"));

    writeFile(keepsake, "cake");
    AdmobHelper::ShareImageJNI();
    EXPECT_THAT(opened(1), ElementsAre("1 " + keepsake.string()));
}

} // namespace
} // namespace tests
