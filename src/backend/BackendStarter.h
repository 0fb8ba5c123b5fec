#pragma once

#include "platform/Platform.h"

namespace pinvale::BackEnd {

/// Signs in once the terms are agreed, then loads the wallet and the online collections. Failures go unseen:
/// whatever needs the service signs in again, and the wallet is loaded after that sign-in. The wallet is asked again
/// until it answers, as the rank's stars and the coins that the last run held wait for it.
class BackendStarter : public Component {
public:
    static constexpr float walletRetrySeconds = 5;

    void onStart() override;

private:
    void awaitSignIn();
    void loadWallet();
};

} // namespace pinvale::BackEnd
