// clang-format off
#include "shell/StreamersTextManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void StreamersTextManager::OpenStreamersTextPanel() {} // PENDING
void StreamersTextManager::CloseStreamersTextPanel() {} // PENDING
void StreamersTextManager::Clear() {} // PENDING
void StreamersTextManager::OnInput(const std::string& value) {} // PENDING
void StreamersTextManager::changeFontSize(int change) {} // PENDING
void StreamersTextManager::onStart() {} // PENDING
void StreamersTextManager::showFontSize() {} // PENDING

} // namespace pinvale
