/*
 * Checks what the desktop hands to the system or writes to the terminal: which addresses it opens,
 * how it replaces unprintable text and which lines it logs.
 */
#include "engine/platform/Desktop.h"
#include "tests/engine/BareEngine.h"

namespace tests {
namespace {

using OpenUrl = BareEngine;

TEST_F(OpenUrl, OpensOnlyWebPages) {
    // The scheme may be in capitals and is passed on as written. A web address with a line break
    // in it is refused whole.
    for (const char* url : {"http://example.com", "HTTPS://example.com/a?b=c", "file:///etc/passwd", "", "https",
                            "javascript:alert('http://')", "--new-window=http://example.com", "httpx://example.com",
                            "/etc/passwd", "https://example.com/\nfile:///etc/passwd"})
        platform().openUrl(url);
    EXPECT_THAT(heard("open"), ElementsAre("open http://example.com", "open HTTPS://example.com/a?b=c"));
}

TEST(Printable, KeepsLettersAndReplacesWhatCouldUpsetATerminal) {
    // Each byte that is not part of valid UTF-8 gives one question mark, so the three bytes of an
    // encoded surrogate give three.
    const std::pair<std::string, std::string> cases[] = {
        {"Crème 🍰 %s", "Crème 🍰 %s"}, {"a\nb\x1b[2J\x7f", "a?b?[2J?"}, {{"a\0b", 3}, "a?b"},
        {"\xc2\x9b", "??"},           {"cut \xe2\x82", "cut ??"},      {"\xc0\xaf", "??"},
        {"\xed\xa0\x80", "???"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(printable(text), expected);
}

TEST(Terminal, ShowsDebugLinesOnlyWhenAskedFor) {
    for (const bool verbose : {false, true}) {
        Desktop desktop(verbose);
        testing::internal::CaptureStderr();
        desktop.log(LogLevel::Debug, "Move: X= 1");
        desktop.observe("effect", "click.mp3");
        // Warnings appear either way, with their control characters replaced.
        desktop.log(LogLevel::Warning, "Cannot write\x1b[2J");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  verbose ? "Move: X= 1\neffect click.mp3\nCannot write?[2J\n" : "Cannot write?[2J\n");
    }
}

} // namespace
} // namespace tests
