#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Values that outlast the process. Every change is written at once.
class Settings {
public:
    using Value = std::variant<bool, int, std::string>;

    /// Reads the stored values, leaving out any that is not a bool, an int or a string. A file that makes no sense, or
    /// is not a plain file of a sensible size, is set aside and counts as none.
    Settings();

    // A key that was never written, or holds another type, reads as false, 0 or the empty string.
    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    std::string getString(const std::string& key) const { return get<std::string>(key); }

    /// Stores the value and writes the file, unless that would grow it too large to be read back.
    void set(const std::string& key, const Value& value);

private:
    template <class Type>
    Type get(const std::string& key) const {
        const auto found = values.find(key);
        const Type* value = found == values.end() ? nullptr : std::get_if<Type>(&found->second);
        return value ? *value : Type{};
    }

    std::string serialise() const;

    std::map<std::string, Value> values;
};

Settings& settings();

} // namespace engine
