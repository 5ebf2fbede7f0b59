/*
 * Fetches lists and pictures over HTTP and reports the outcome through the caller's handlers. A
 * wanted list passes through its file on disk and the parser, and ends in onList, onUnusable or
 * onFailed. A picture ends in onPicture or onFailed.
 */
#include "game/promotion/PromotionClient.h"

#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "game/core/GameGlobals.h"

namespace game {

void PromotionClient::requestListFromServer(ListKind kind, ListReader reader) const {
    const auto onAnswer = [kind, reader = std::move(reader)](const HttpResponse& answer) {
        // Asked when the answer arrives, not when the request starts, so a caller can lose
        // interest in between; even the stored file then stays as it was.
        if (!reader.isWanted())
            return;
        if (answer.succeeded)
            return writeFileFromRequest(answer, kind, reader);
        debugLog("onHttpRequestCompleted - Response code: %lu", answer.code);
        debugLog("onHttpRequestCompleted - Response failed");
        debugLog("onHttpRequestCompleted - Error buffer: %s", answer.error.c_str());
        reader.onFailed();
    };
    http().get(globals.promotionServer + kind.path, requester, onAnswer, mostListBytes);
}

void PromotionClient::writeFileFromRequest(const HttpResponse& answer, ListKind kind, const ListReader& reader) {
    reader.onStoring(files().writablePath(kind.file));
    // A failed write counts as unusable without any parsing, so an older file is not mistaken for
    // this answer. An empty array is still a usable list and reaches onList.
    if (const auto entries = files().write(kind.file, answer.body) ? loadDataWithRapidJson(kind, reader) : std::nullopt)
        reader.onList(*entries);
    else
        reader.onUnusable();
}

// Gives the whole list or nothing: a text of 4096 bytes passes, one of 4097 throws and discards
// the entries already read. `fields` may name at most three strings, the room in an Entry; with
// fewer, the rest stay empty.
auto PromotionClient::loadDataWithRapidJson(ListKind kind, const ListReader& reader)
    -> std::optional<std::vector<Entry>> {
    try {
        const rapidjson::Document document = parseJson(files().read(kind.file));
        const auto elements = document[reader.member].GetArray();
        std::vector<Entry> entries;
        for (size_t index = 0; index < std::min<size_t>(elements.Size(), reader.mostEntries); ++index)
            std::ranges::transform(reader.fields, entries.emplace_back().begin(), [&](const char* field) {
                const Json& text = elements[index][field];
                return text.GetStringLength() <= longestText ? text.GetString() : throw JsonError();
            });
        return entries;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Works in two stages: the first decodes and merely chooses a callback, which it returns to be run
// later. Neither handler is therefore called from the decoding itself.
void PromotionClient::getProfilePictureFromServer(const std::string& url, int mostPixels, Vec2 largestShown,
                                                  PictureHandler onPicture, Callback onFailed) const {
    debugLog("%s", url.c_str());
    http().getPrepared(
        url.starts_with('/') ? globals.promotionServer + url : url, requester,
        [=, onPicture = std::move(onPicture)](const HttpResponse& answer, const std::stop_token& stop) -> Callback {
            auto picture = answer.succeeded ? Texture::decode(answer.body, mostPixels, largestShown, stop) : nullptr;
            if (!picture)
                return onFailed;
            return [onPicture, picture] { onPicture(picture); };
        });
}

} // namespace game
