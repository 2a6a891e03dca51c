#pragma once

#include <string_view>

namespace platform {

/// Prints the two texts, a space between them and a line feed after, to standard output in one
/// write. A failure is not reported.
void printLine(std::string_view first, std::string_view second);

} // namespace platform
