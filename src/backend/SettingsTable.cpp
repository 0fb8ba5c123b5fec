/*
 * Turns the text values of the server settings into typed ones, falling back on the target's
 * present value.
 */
#include "backend/SettingsTable.h"

#include "platform/core/Numbers.h"

namespace pinvale::BackEnd {

void SettingsTable::read(const std::string& key, int& target) const {
    target = parseInt(textOf(key)).value_or(target);
}

void SettingsTable::read(const std::string& key, float& target) const {
    target = parseFloat(textOf(key)).value_or(target);
}

void SettingsTable::read(const std::string& key, std::string& target) const {
    if (values_.contains(key)) target = values_.at(key);
}

// A number other than 1, such as 0 or 2, switches the target off, while text without a number
// leaves it alone.
void SettingsTable::read(const std::string& key, bool& target) const {
    if (const auto number = parseInt(textOf(key))) target = *number == 1;
}

std::string_view SettingsTable::textOf(const std::string& key) const {
    return values_.contains(key) ? std::string_view(values_.at(key)) : std::string_view();
}

} // namespace pinvale::BackEnd
