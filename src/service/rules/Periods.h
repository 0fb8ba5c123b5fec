#pragma once

#include "service/rules/Context.h"

/// The two running periods: the daily speedrun's and the streak's. Each has a version of its statistic and a catalog
/// item, which change together. Nothing is scheduled: the first request after a period's end closes it.
namespace pinvale::service::periods {

/// Starts both periods in a new database, on boundaries counted from 1970.
void begin(Store& store, TimePoint now);

bool anyOverdue(Store& store, TimePoint now);
void closeOverdue(Store& store, TimePoint now);

/// Closes the daily period early, for a speedrun that a curator has published at `time`.
void restartDaily(Store& store, TimePoint time);

/// Takes a changed duration setting into the running periods.
void reschedule(Store& store);

/// Adds an item to the rotation of its content type.
void addToPool(Store& store, const online::NewItem& item);

/// The account that owns the starting catalog and the rotated items.
inline constexpr const char* houseName = "Pinvale";

} // namespace pinvale::service::periods
