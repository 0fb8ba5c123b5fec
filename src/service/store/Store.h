#pragma once

#include <concepts>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/core/Clock.h"

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace pinvale::service {

struct Blob {
    std::string_view bytes;
};

/// A value bound to a statement. It does not own its text. Times are stored as milliseconds since 1970.
struct Parameter {
    Parameter(std::nullopt_t) {}
    Parameter(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    Parameter(double number) : value(number) {}
    Parameter(TimePoint time) : Parameter(time.time_since_epoch().count()) {}
    Parameter(const char* text) : value(std::string_view(text)) {}
    Parameter(std::string_view text) : value(text) {}
    Parameter(const std::string& text) : value(std::string_view(text)) {}
    Parameter(Blob blob) : value(blob) {}

    std::variant<std::monostate, std::int64_t, double, std::string_view, Blob> value;
};

/// A cursor that starts on the first row, and is false once there is no row under it.
class Rows {
public:
    Rows(std::shared_ptr<SQLite::Statement> statement, std::span<const Parameter> parameters);
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    explicit operator bool() const { return onRow_; }
    void next();

    bool isNull(int column) const;
    std::int64_t int64(int column) const;
    int integer(int column) const { return static_cast<int>(int64(column)); }
    double number(int column) const;
    TimePoint time(int column) const { return TimePoint(TimePoint::duration(int64(column))); }
    std::string text(int column) const;
    std::optional<std::string> optionalText(int column) const;

private:
    std::shared_ptr<SQLite::Statement> statement_;
    bool onRow_ = false;
};

/// The file is not a database, or a corrupt one.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether `failure` says that the database file is damaged, as opposed to a refused or unlucky request.
bool isDamage(const std::exception& failure);

/// One connection to the database, for one thread at a time.
class Store {
public:
    /// Creates an empty database, readable by its owner only, when the file is absent.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// The statement is prepared once and kept, so two cursors over the same text must not be open at once.
    Rows query(const std::string& sql, std::initializer_list<Parameter> parameters = {});
    /// For statements composed at run time, which are not worth keeping.
    Rows queryOnce(const std::string& sql, std::span<const Parameter> parameters);
    /// For statements composed at run time that recur: the most recently used of them are kept, up to `composedKept`.
    Rows queryComposed(const std::string& sql, std::span<const Parameter> parameters);
    /// Returns the number of rows changed.
    int run(const std::string& sql, std::initializer_list<Parameter> parameters = {});
    bool exists(const std::string& sql, std::initializer_list<Parameter> parameters);
    /// The single number that a query such as `SELECT count(*)` gives.
    int count(const std::string& sql, std::initializer_list<Parameter> parameters = {});
    void runScript(const std::string& sql);
    /// Does nothing outside a transaction.
    void rollBack() noexcept;

    /// Replaces the content of `destination` with one snapshot of this database; writers elsewhere may go on.
    void copyTo(Store& destination);

private:
    void useWriteAheadLog();

    std::unique_ptr<SQLite::Database> connection_;
    std::unordered_map<std::string, std::shared_ptr<SQLite::Statement>> statements_;
    /// The most recently used first. Callers compose few shapes, but a stranger's searches may compose any number.
    std::vector<std::pair<std::string, std::shared_ptr<SQLite::Statement>>> composed_;
};

/// Removes a database and the journals that SQLite keeps beside it, as far as it can.
void removeDatabaseFiles(const std::filesystem::path& file);

/// Composed statements that a connection keeps prepared.
inline constexpr std::size_t composedKept = 32;

} // namespace pinvale::service
