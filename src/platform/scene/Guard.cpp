/*
 * Keeps one count for the whole process of the exceptions reported to it, and logs each with its
 * place.
 */
#include "platform/scene/Guard.h"

#include "platform/core/Log.h"

namespace pinvale {
namespace {

int caught = 0;

} // namespace

void reportCaught(std::string_view where, const std::exception& exception) {
    ++caught;
    logging::error("exception in {}: {}", where, exception.what());
}

int caughtExceptionCount() {
    return caught;
}

} // namespace pinvale
