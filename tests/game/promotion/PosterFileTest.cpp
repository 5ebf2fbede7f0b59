/*
 * Gives the first poster slot whole, costly and broken picture files, and checks that a poster is
 * either shown and kept or neither. The fixture serves one picture per case, closes the poster if
 * it came up, since closing is what marks it as cached, and then compares the screen, the cache
 * file, the stored flag and the turn. The cases differ in their input: a number of JPEG scans, or
 * a complete server answer.
 */
#include "tests/game/promotion/Promotion.h"

namespace tests {
namespace {

/// Fine detail all over, so that every part of its file holds some of the picture.
Image grain(Vec2 size) {
    return Image::decode(png(size,
                             [](Vec2 point) {
                                 // Unsigned arithmetic wraps by definition, so the grain is the
                                 // same in each run. The shift is done before the `|` and clears
                                 // the top eight bits, which leaves those to ink::black.
                                 const uint32_t noise = uint32_t(point.x) * 73'856'093 ^ uint32_t(point.y) * 19'349'663;
                                 return ink::black | (noise * 1'664'525 + 1'013'904'223) >> 8;
                             }))
        .value();
}

template <class Input>
struct Case {
    // Also becomes part of the test's name, through PrintTo() and PrintToStringParamName(), so it
    // may hold letters, digits and underscores only.
    std::string name;
    Input input;
    bool isShown;

    friend void PrintTo(const Case& it, std::ostream* out) { *out << it.name; }
};

/// The first slot's poster is served as the case gives it. One that is shown is closed, as a child would.
template <class Input>
class PosterFile : public PromotionWith<Case<Input>> {
protected:
    void visitTitle(const WebServer::Answer& picture) {
        // The base class depends on Input, so its members are found only through `this->`.
        this->server.answer("/poster.jpg", picture);
        this->serve(posters, {entry("/poster.jpg", "https://example.com/poster")});
        this->launch();
        this->game->wait(1_s);
        isShown = this->game->shows("web_poster");
        if (isShown)
            this->closePopup();
    }

    /// A poster that is not shown is not kept, and the next slot has its turn.
    void expectShownAndKeptOrNeither() {
        const bool isKept = this->GetParam().isShown;
        EXPECT_EQ(isShown, isKept);
        EXPECT_EQ(exists(this->data.path / "webPoster1.png"), isKept);
        EXPECT_EQ(settings().getBool("isWebPosterLoadedInCache1"), isKept);
        // The turn is 2 either way: closing a shown poster passes it on, and so does refusing one.
        EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 2);
    }

    bool isShown = false;
};

using PosterOfScans = PosterFile<int>;

TEST_P(PosterOfScans, IsRefusedOnceItHasMoreScansThanAPictureNeeds) {
    visitTitle({harness::jpegOfScans(halves({4096, 4096}, ink::red, ink::red), GetParam().input)});
    expectShownAndKeptOrNeither();
}

// The first two cases pin the limit from both sides, and the third goes far beyond it.
const PosterOfScans::ParamType scans[] = {
    {"AsManyAsAllowed", Image::mostJpegScans, true},
    {"OneMore", Image::mostJpegScans + 1, false},
    {"AQuarterOfAMillion", 250'000, false},
};
INSTANTIATE_TEST_SUITE_P(Files, PosterOfScans, testing::ValuesIn(scans), testing::PrintToStringParamName());

TEST_F(Promotion, AGameThatEndsWhileItsPosterDecodesDoesNotWaitForIt) {
    server.answer("/poster.jpg", {harness::jpegOfScans(halves({4096, 4096}, ink::red, ink::red), 250'000)});
    serve(posters, {entry("/poster.jpg", "https://example.com/poster")});
    launch();
    game->waitsForAnswers = false;
    deliverUntilAskedFor("/poster.jpg");
    http().deliverAll();
    // No check follows. If ending the game waited for a long decode, the time this test takes
    // would be the sign of it.
    game.reset();
}

using CutShort = PosterFile<WebServer::Answer>;

TEST_P(CutShort, IsRefusedLikeAnyBrokenPicture) {
    visitTitle(GetParam().input);
    expectShownAndKeptOrNeither();
}

// These two must stay above cutShort, which copies parts of them: objects at file scope are
// initialised from top to bottom.
const std::string progressive = harness::progressiveJpeg(grain({1024, 768}));
const std::string baseline = harness::baselineJpeg(halves({8192, 2048}, ink::red, ink::blue));

// In the last case the answer gives no length that could reveal the missing half, so it has to be
// noticed from the picture itself.
const CutShort::ParamType cutShort[] = {
    {"Whole", {progressive}, true},
    {"ProgressiveToATenth", {progressive.substr(0, progressive.size() / 10)}, false},
    {"BaselineAt40Percent", {baseline.substr(0, baseline.size() * 4 / 10)}, false},
    {"SentWithoutALength", {.body = progressive.substr(0, progressive.size() / 2), .delivery = WithoutLength}, false},
};
INSTANTIATE_TEST_SUITE_P(Answers, CutShort, testing::ValuesIn(cutShort), testing::PrintToStringParamName());

} // namespace
} // namespace tests
