#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Button;

/// The developer's panel. The scene holds it only behind the developer switch, as it can wipe all progress.
class testingManager : public Manager {
public:
    Ref<Text> deviceIDText;
    Ref<Button> deletePreferencesButton;
    Ref<Button> incrementDeviceIDButton;
    Ref<Button> decrementDeviceIDButton;

    void onStart() override;

private:
    void changeDeviceID(int change);
};

} // namespace pinvale
