#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A row of the search history.
class quickSearchUI : public Component {
public:
    Ref<Text> nicknameText;
    Ref<Button> clearButton;
    Ref<Button> quickSearchButton;

    void onStart() override;
    /// Takes this row, and its name, out of the history.
    void clear();
};

} // namespace pinvale
