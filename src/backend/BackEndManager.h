#pragma once

#include "platform/Platform.h"
#include "platform/services/OnlineTypes.h"

namespace pinvale::BackEnd {

/// The gateway to the online service.
class BackEndManager : public Manager {
public:
    static inline Ref<BackEndManager> Instance;

    /// Reviews the game's own catalog item. Without one nothing is sent and neither action runs; both may be empty.
    void ReviewGame(int rating, const std::string& reviewText, Action onReviewItem, online::OnError onReviewItemError);

    bool logedIn = false;
};

} // namespace pinvale::BackEnd
