/*
 * Turns what the game asks of its platform and host into events for one optional listener, each
 * stamped with the simulated time in `now`.
 */
#include "tools/harness/Recorder.h"

namespace harness {

void Recorder::observe(std::string_view kind, const std::string& detail) {
    if (kind == "scene") {
        // Updated before the listener is called, so that it already finds the new scene and count
        // here.
        scene = detail;
        ++scenesSoFar;
    }
    if (listener)
        listener({now, std::string(kind), detail});
}

void Recorder::call(const char*, const char* method, const std::vector<std::string>& arguments) {
    std::string detail = method;
    for (const std::string& argument : arguments)
        detail += ' ' + argument;
    observe("host", detail);
}

bool Recorder::ask(const char*, const char* method) {
    observe("host", method);
    return online;
}

} // namespace harness
