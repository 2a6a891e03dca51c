#pragma once

#include <string_view>

namespace platform {

/// Hands UTF-8 to standard output: a console shows the characters, a file or a pipe gets the bytes
/// unchanged. What the output refuses is dropped. Each operating system has its own definition.
void writeStandardOutput(std::string_view text);

} // namespace platform
