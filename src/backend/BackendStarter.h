#pragma once

#include "platform/Platform.h"

namespace pinvale::BackEnd {

/// Signs in once the terms are agreed, then loads the wallet and the online collections. Failures go unseen:
/// whatever needs the service signs in again.
class BackendStarter : public Component {
public:
    void onStart() override;
};

} // namespace pinvale::BackEnd
