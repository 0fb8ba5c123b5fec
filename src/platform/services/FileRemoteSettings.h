#pragma once

#include "platform/services/RemoteSettings.h"

#include <optional>

namespace pinvale {

class AnswerQueue;
class Folder;

/// Reads remote-config.json, an object of flags and numbers. A missing file is a successful fetch of nothing; a
/// damaged one is set aside and counts as missing.
class FileRemoteSettings final : public RemoteSettings {
public:
    FileRemoteSettings(Folder& folder, AnswerQueue& answers) : folder_(folder), answers_(answers) {}

    void checkAvailable(std::function<void(bool)> done) override;
    void setDefaults(Values defaults, Done done) override;
    void fetch(Done done) override;
    bool lastFetchSucceeded() const override { return fetched_.has_value(); }
    void activate(Done done) override;

    bool flag(const std::string& key) const override;
    std::int64_t wholeNumber(const std::string& key) const override;
    double number(const std::string& key) const override;

private:
    template <class T>
    T lookUp(const std::string& key) const;

    Folder& folder_;
    AnswerQueue& answers_;
    Values defaults_;
    std::optional<Values> fetched_;
    Values active_;
};

} // namespace pinvale
