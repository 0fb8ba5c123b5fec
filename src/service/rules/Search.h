#pragma once

#include "service/rules/Context.h"

namespace pinvale::service::catalog {

/// One page of the items that match. The continuation token holds the last item's place in the order, so it stays
/// good when the count changes or items come and go.
online::SearchPage search(Context& context, const online::SearchRequest& request);

} // namespace pinvale::service::catalog
