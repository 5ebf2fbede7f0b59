#pragma once

#include "engine/net/HttpResponse.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <limits>

namespace game {

/// The one client of the promotion server. An answer that comes after its requester has left is dropped unread.
class PromotionClient {
public:
    struct ListKind {
        const char* path;
        const char* file;
    };
    static constexpr ListKind bannerList{"/webservice/api/banner/19", "bannerFile.json"};
    static constexpr ListKind moreGamesList{"/webservice/api/moregames/19", "moregame.json"};
    static constexpr ListKind singleGameList{"/webservice/api/singlegame/19", "singlegame.json"};

    /// One element of a list: the values of the fields that were asked for, in their order.
    using Entry = std::array<std::string, 3>;

    struct ListReader {
        /// The array to read, and the strings that each of its elements must have.
        std::string member;
        std::vector<const char*> fields;
        size_t mostEntries = std::numeric_limits<size_t>::max();
        /// While this says no, an answer does nothing at all.
        std::function<bool()> isWanted = [] { return true; };
        /// Hears where a successful answer is about to be stored.
        std::function<void(const std::string& jsonFilePath)> onStoring = [](const std::string&) {};
        std::function<void(const std::vector<Entry>&)> onList;
        engine::Callback onFailed = [] {};
        engine::Callback onUnusable = [] {};
    };

    using PictureHandler = std::function<void(std::shared_ptr<engine::Texture>)>;

    static constexpr int mostIconPixels = 1024 * 1024;
    /// A list holds a few dozen short entries.
    static constexpr size_t mostListBytes = 64 << 10;
    /// A link, an address or a name longer than this is unusable, as a missing one is.
    static constexpr size_t longestText = 4 << 10;

    explicit PromotionClient(const engine::Node& requester) : requester(requester) {}

    /// Fetches a list, stores it in its file and reads it back from there.
    void requestListFromServer(ListKind kind, ListReader reader) const;
    /// A request that fails, or brings no picture, is heard of only through `onFailed`.
    /// An address that begins with a slash is on the promotion server. The picture is decoded off the main loop and
    /// kept no larger than `largestShown`, the most pixels that the requester will ever draw it at.
    void getProfilePictureFromServer(const std::string& url, int mostPixels, engine::Vec2 largestShown,
                                     PictureHandler onPicture, engine::Callback onFailed = {}) const;

private:
    static void writeFileFromRequest(const engine::HttpResponse& answer, ListKind kind, const ListReader& reader);
    static std::optional<std::vector<Entry>> loadDataWithRapidJson(ListKind kind, const ListReader& reader);

    const engine::Node& requester;
};

} // namespace game
