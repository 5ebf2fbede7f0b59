/*
 * Runs a script of commands, read from a file or standard input, against a simulated game and
 * prints the events that the game reports. The words of the command line become the simulation's
 * options and the script's name, then the script is fed to the game a line at a time. Failures
 * travel as exceptions up to main, which prints them to stderr and exits with 1.
 */
#include "engine/platform/Log.h"
#include "tools/harness/CommandLine.h"
#include "tools/harness/Script.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <span>

using namespace harness;

namespace {

constexpr char usage[] = "usage: replay [--size WxH] [--data DIR] [--online] [--server URL] [--seed N] [--draw] SCRIPT";

struct CommandLine {
    Simulation::Options options;
    std::string script;
};

uint32_t parseSeed(const std::string& text) {
    uint32_t seed = 0;
    const char* end = text.data() + text.size();
    // Both fields must match: "12x" converts but stops before the end, while 4294967296 is read to
    // the end but is out of range. An empty text or a minus sign fails too.
    if (std::from_chars(text.data(), end, seed) != std::from_chars_result{end, {}})
        throw std::runtime_error("a seed is a whole number from 0 to 4294967295, not " + text);
    return seed;
}

CommandLine parse(std::span<char*> words) {
    CommandLine line;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string name = *word;
        // Moves the loop's own iterator on, so that an option's value is not read again as the
        // next word. An option at the end of the line has no value and gets the usage text.
        const auto value = [&]() -> std::string {
            return ++word != words.end() ? *word : throw std::runtime_error(usage);
        };
        if (name == "--size")
            line.options.size = parseSize(value());
        else if (name == "--data")
            line.options.data = value();
        else if (name == "--online")
            line.options.online = true;
        else if (name == "--server")
            line.options.server = value();
        else if (name == "--seed")
            line.options.seed = parseSeed(value());
        else if (name == "--draw")
            line.options.draw = true;
        else if (line.script.empty() && (name == "-" || !name.starts_with("-")))
            line.script = name;
        else
            throw std::runtime_error(usage);
    }
    return line.script.empty() ? throw std::runtime_error(usage) : line;
}

void print(const Event& event) {
    std::printf("%.3f %s%s%s\n", event.time.count(), event.kind.c_str(), event.detail.empty() ? "" : " ",
                engine::printable(event.detail).c_str());
}

void replay(const Simulation::Options& options, std::istream& script) {
    // Declared before game, whose callback refers to it, so that it outlives game. A file reported
    // twice counts once.
    std::set<std::string> missing;
    Simulation game(options, [&](const Event& event) {
        print(event);
        if (event.kind == "missing")
            missing.insert(event.detail);
    });
    std::string line;
    // Flushing before each read shows the events of one command before the next line is waited
    // for.
    for (int number = 1; std::fflush(stdout) == 0 && std::getline(script, line); ++number) {
        try {
            runCommand(game, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(engine::format("line %d: %s", number, error.what()));
        }
    }
    if (!missing.empty())
        throw std::runtime_error(engine::format("%zu of the package's files are missing or broken", missing.size()));
}

} // namespace

int main(int count, char** words) try {
    if (answeredHelp({words + 1, words + count}, usage))
        return 0;
    const auto [options, script] = parse({words + 1, words + count});
    std::ifstream file(script);
    // Some systems let a directory be opened like a file, hence the separate check.
    if (script != "-" && (!file || std::filesystem::is_directory(script)))
        throw std::runtime_error("cannot read " + script);
    replay(options, script == "-" ? std::cin : file);
} catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "replay: %s\n", error.what());
    return 1;
}
