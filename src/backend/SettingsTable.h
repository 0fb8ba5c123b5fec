#pragma once

#include "backend/JsonForms.h"
#include "platform/core/Log.h"
#include "platform/services/OnlineTypes.h"

namespace pinvale::BackEnd {

/// One answer of the server settings. A key that is absent or cannot be read leaves its target as it was.
class SettingsTable {
public:
    explicit SettingsTable(const online::TextMap& values) : values_(values) {}

    void read(const std::string& key, int& target) const;
    void read(const std::string& key, float& target) const;
    void read(const std::string& key, std::string& target) const;
    /// A switch is on exactly when its number is 1.
    void read(const std::string& key, bool& target) const;

    /// Like `read`, but a value that is no number gives 0.
    template <class Number>
    void readOrZero(const std::string& key, Number& target) const {
        if (values_.contains(key)) target = 0;
        read(key, target);
    }

    template <class Record>
    std::optional<Record> record(const std::string& key) const {
        if (!values_.contains(key)) return std::nullopt;
        auto parsed = fromJson<Record>(values_.at(key));
        if (parsed) return std::move(*parsed);
        logging::warning("the server setting {} is unreadable: {}", key, parsed.failure().message);
        return std::nullopt;
    }

    /// Whether `target` was replaced.
    template <class Record>
    bool readRecord(const std::string& key, Record& target) const {
        auto parsed = record<Record>(key);
        if (parsed) target = std::move(*parsed);
        return parsed.has_value();
    }

private:
    std::string_view textOf(const std::string& key) const;

    const online::TextMap& values_;
};

} // namespace pinvale::BackEnd
