/*
 * Turns a line of text into calls on a Simulation. runCommand takes the first word as the command,
 * looks it up among those that need a point and those that need nothing, then among the few with
 * arguments of their own, and leaves the remaining words to Arguments. Bad input surfaces as
 * std::runtime_error. A command that succeeds ends with a "done" event, after the events it caused
 * itself.
 */
#include "tools/harness/Script.h"

#include "engine/platform/Log.h"
#include "engine/storage/Settings.h"

#include <charconv>
#include <map>
#include <sstream>

namespace harness {
namespace {

/// What follows a command's name. Each reader insists on using it up.
class Arguments {
public:
    // Keeps a reference to the stream that runCommand has already read the name from, so reading
    // goes on right after it.
    explicit Arguments(std::istream& words) : words(words) {}

    void none() {
        // For "up now" this throws, naming "now", instead of ignoring the extra word.
        if (std::string extra; words >> extra)
            throw std::runtime_error("unexpected \"" + extra + '"');
    }

    Vec2 point() {
        const Vec2 point{next<float>("X"), next<float>("Y")};
        none();
        return point;
    }

    Seconds duration() {
        const double seconds = next<double>("SECONDS");
        none();
        if (seconds < 0 || seconds > 1e6)
            throw std::runtime_error("SECONDS is out of range");
        return Seconds(seconds);
    }

    /// The rest of the line, which may hold spaces.
    std::string rest(const std::string& meaning) {
        std::string text;
        // With nothing but blanks left, std::ws reaches the end of the line, getline fails, and
        // the missing argument is reported.
        if (!std::getline(words >> std::ws, text))
            throw std::runtime_error("expected " + meaning);
        // Also drops the carriage return of a line that ended in CR LF.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    template <class Value>
    Value next(const std::string& meaning) {
        if (Value value{}; words >> value)
            return value;
        throw std::runtime_error("expected " + meaning);
    }

private:
    std::istream& words;
};

engine::Settings::Value settingFrom(const std::string& text) {
    if (text == "true" || text == "false")
        return text == "true";
    int number = 0;
    const char* end = text.data() + text.size();
    // Only a whole word that fits an int becomes a number: "12" does, while "12a", "1.5" and
    // "99999999999" stay text.
    if (std::from_chars(text.data(), end, number) == std::from_chars_result{end, {}})
        return number;
    return text;
}

void set(Arguments& arguments) {
    // The key is a single word, but the value is the rest of the line and may hold spaces.
    const auto key = arguments.next<std::string>("KEY");
    engine::settings().set(key, settingFrom(arguments.rest("VALUE")));
}

void enter(Simulation& game, const std::string& scene) {
    if (!game.enter(scene))
        throw std::runtime_error("there is no scene " + scene);
}

void listSprites(Simulation& game) {
    for (const SeenSprite& it : game.sprites())
        game.recorder.observe("sprite", engine::format("%.1f %.1f %.1f %.1f %d %s", it.centre.x, it.centre.y, it.size.x,
                                                       it.size.y, it.opacity, it.picture.c_str()));
}

} // namespace

void runCommand(Simulation& game, const std::string& line) {
    static const std::map<std::string, void (Simulation::*)(Vec2)> atPoint{
        {"down", &Simulation::down}, {"move", &Simulation::move}, {"tap", &Simulation::tap}};
    static const std::map<std::string, std::function<void(Simulation&)>> bare{{"up", &Simulation::up},
                                                                              {"back", &Simulation::back},
                                                                              {"background", &Simulation::background},
                                                                              {"foreground", &Simulation::foreground},
                                                                              {"sprites", listSprites}};
    std::istringstream words(line);
    Arguments arguments(words);
    std::string name;
    // Blank lines and comments return here, without a "done" event.
    if (!(words >> name) || name.starts_with('#'))
        return;

    if (atPoint.contains(name)) {
        (game.*atPoint.at(name))(arguments.point());
    } else if (bare.contains(name)) {
        // Checked before the command runs, so a line with extra words has no effect on the game.
        arguments.none();
        bare.at(name)(game);
    } else if (name == "wait") {
        game.wait(arguments.duration());
    } else if (name == "enter") {
        enter(game, arguments.rest("a scene"));
    } else if (name == "set") {
        set(arguments);
    } else if (name == "shot") {
        writePicture(game.shot(), arguments.rest("FILE"), engine::ImageFormat::Png);
    } else {
        throw std::runtime_error("there is no command " + name);
    }
    game.recorder.observe("done", "");
}

} // namespace harness
