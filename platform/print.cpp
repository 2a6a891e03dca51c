/*
 * Builds the whole line in one string, so that writeStandardOutput is called just once.
 */
#include "platform/print.h"

#include "platform/output.h"

#include <string>

namespace platform {

void printLine(std::string_view first, std::string_view second) {
    std::string line{first};
    line += ' ';
    line += second;
    line += '\n';
    writeStandardOutput(line);
}

} // namespace platform
