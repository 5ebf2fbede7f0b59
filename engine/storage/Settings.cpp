#include "engine/storage/Settings.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>

#include <cctype>
#include <optional>

namespace engine {
namespace {

constexpr char fileName[] = "settings.json";
// The file holds a dozen short values, well under a kilobyte. Anything near a megabyte is not one that this game
// wrote, and reading it whole would hold up the first frame.
constexpr uintmax_t mostBytes = 1 << 20;

std::optional<Settings::Value> readValue(const Json& value) {
    if (value.IsBool())
        return value.GetBool();
    if (value.IsInt())
        return value.GetInt();
    if (value.IsString())
        return std::string(value.GetString(), value.GetStringLength());
    return std::nullopt;
}

/// Whether `token` is a number as JSON writes one: an optional minus, a whole number without leading zeros, and then
/// perhaps a fraction and an exponent.
bool isJsonNumber(std::string_view token) {
    size_t at = token.starts_with('-');
    const auto takes = [&](std::string_view any) {
        if (at == token.size() || any.find(token[at]) == any.npos)
            return false;
        ++at;
        return true;
    };
    const auto takesDigits = [&] {
        const size_t first = at;
        while (takes("0123456789"))
            ;
        return at > first;
    };
    if (!takes("0") && !takesDigits())
        return false;
    if (takes(".") && !takesDigits())
        return false;
    if (takes("eE")) {
        takes("+-");
        if (!takesDigits())
            return false;
    }
    return at == token.size();
}

/// Whether RapidJSON reads `number`, a number as JSON writes one, as a document of its own.
bool isReadable(std::string_view number) {
    rapidjson::MemoryStream bytes(number.data(), number.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
    rapidjson::BaseReaderHandler<> ignored;
    return !rapidjson::Reader().Parse<jsonParsing>(stream, ignored).IsError();
}

/// RapidJSON refuses a whole document for one number that it cannot read: beyond the range of a double, or with an
/// exponent beyond its own, even where the value is 0 or the digits before it bring it back. Each such number outside
/// the strings is read as null instead, and so is left out alone as a value of another type.
std::string withNullForUnreadableNumbers(std::string_view text) {
    std::string read;
    read.reserve(text.size());
    for (size_t at = 0, end = 0; at < text.size(); at = end) {
        end = at + 1;
        std::string_view piece;
        if (text[at] == '"') {
            for (; end < text.size() && text[end] != '"'; ++end)
                end += text[end] == '\\';
            piece = text.substr(at, end + 1 - at);
            end = at + piece.size();
        } else if (text[at] == '-' || std::isdigit(static_cast<unsigned char>(text[at]))) {
            piece = text.substr(at, text.find_first_not_of("+-.0123456789Ee", at) - at);
            end = at + piece.size();
            if (isJsonNumber(piece) && !isReadable(piece))
                piece = "null";
        } else {
            piece = text.substr(at, 1);
        }
        read += piece;
    }
    return read;
}

std::string describe(const Settings::Value& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    return std::get<std::string>(value);
}

void setAside(const std::filesystem::path& file) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = format("%s.unreadable-%d", file.c_str(), number);
    std::filesystem::rename(file, aside, error);
    warn("Cannot read %s; setting it aside as %s", file.c_str(), aside.c_str());
}

} // namespace

Settings::Settings() {
    if (std::error_code error; !exists(files().writablePath(fileName), error))
        return;
    try {
        const rapidjson::Document document = parseJson(withNullForUnreadableNumbers(files().read(fileName, mostBytes)));
        // A value of another type is dropped alone, so that it cannot take the saved game with it.
        for (const auto& [key, value] : document.GetObject())
            if (const auto known = readValue(value))
                values[key.GetString()] = *known;
    } catch (const JsonError&) {
        values.clear();
        setAside(files().writablePath(fileName));
    }
}

void Settings::set(const std::string& key, const Value& value) {
    std::map<std::string, Value> before = values;
    values[key] = value;
    const std::string text = serialise();
    // A file the next start would set aside unread would take every other value with it.
    if (text.size() > mostBytes) {
        values = std::move(before);
        warn("Not storing %s: the settings would grow past %ju bytes", key.c_str(), mostBytes);
        return;
    }
    platform().observe("store", key + ' ' + describe(value));
    files().write(fileName, text);
}

std::string Settings::serialise() const {
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.String(key);
        if (const bool* flag = std::get_if<bool>(&value))
            writer.Bool(*flag);
        else if (const int* number = std::get_if<int>(&value))
            writer.Int(*number);
        else
            writer.String(std::get<std::string>(value));
    }
    writer.EndObject();
    return {text.GetString(), text.GetSize()};
}

} // namespace engine
