#pragma once

#include "platform/scene/Event.h"
#include "platform/services/OnlineTypes.h"

namespace pinvale::BackEnd {

/// Which failed attempts the caller hears of.
enum class ReportFailure { Last, Each };

/// Calls `send`, which makes a request with the error callback it is given, and calls it again if that request fails.
/// A currency change takes its request id outside `send`, so that both attempts carry the same one.
inline void retryOnce(std::function<void(online::OnError)> send, online::OnError onError,
                      ReportFailure report = ReportFailure::Last) {
    send([send, onError, report](const online::Error& error) {
        send(onError);
        if (report == ReportFailure::Each) callIfSet(onError, error);
    });
}

} // namespace pinvale::BackEnd
