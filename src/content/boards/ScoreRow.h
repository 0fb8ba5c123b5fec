#pragma once

#include "platform/Platform.h"

namespace pinvale::content {

/// The template of a board's row; it carries a scoreField.
Ref<Object> makeScoreRow();

} // namespace pinvale::content
