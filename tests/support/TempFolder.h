#pragma once

#include "platform/storage/TempFolder.h"

namespace pinvale::test {

using pinvale::TempFolder;

} // namespace pinvale::test
