#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace pinvale {

class Folder;

/// Small stored values by case-sensitive key. A key holds one kind of value; asking for another kind gives the
/// fallback. Setting is cheap, and nobody but the engine needs to flush.
class Preferences {
public:
    /// Loads preferences.json from `folder`. A damaged file is set aside, and everything starts absent.
    explicit Preferences(Folder& folder);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;

    /// A flag is an int that is 1 or 0.
    bool getFlag(std::string_view key) const { return getInt(key) == 1; }

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setText(std::string_view key, std::string_view value);
    void setFlag(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void clear();

    /// Starts a save if anything has changed, without waiting for it.
    void flush();

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    template <class T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    Folder& folder_;
    Values values_;
    bool changed_ = false;
};

} // namespace pinvale
