#pragma once

#include <string>
#include <string_view>

namespace pinvale::drive {

class Driver;

struct Reply {
    bool ok;
    std::string json; ///< One line, without its end.
};

/// Carries out one line of docs/driver.md. It also fails when the engine catches an exception meanwhile.
Reply execute(Driver& driver, std::string_view line);

} // namespace pinvale::drive
