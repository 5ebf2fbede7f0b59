/*
 * Checks links before the virtual browse, so each platform's override need not.
 */
#include "engine/platform/Platform.h"

#include "engine/net/Http.h"

namespace engine {

void Platform::openUrl(const std::string& url) {
    if (isWebAddress(url))
        browse(url);
    else
        log(LogLevel::Warning, "Not opening " + url);
}

} // namespace engine
