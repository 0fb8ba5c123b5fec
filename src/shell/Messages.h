#pragma once

#include "shell/UIManager.h"

// The message box in its three colours, with its close button.
namespace pinvale::messages {

inline void info(const std::string& text) {
    UIManager::instance->showMessage(text, InfoMessage, true);
}

inline void error(const std::string& text) {
    UIManager::instance->showMessage(text, ErrorMessage, true);
}

inline void success(const std::string& text) {
    UIManager::instance->showMessage(text, SuccessMessage, true);
}

} // namespace pinvale::messages
