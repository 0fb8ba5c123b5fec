#pragma once

#include "platform/storage/ListFile.h"

namespace pinvale {

/// The record that an item is owned, with the coins paid for it: 0 when it was won or given.
using ShopPurchaseData = PurchaseRecord;

} // namespace pinvale
