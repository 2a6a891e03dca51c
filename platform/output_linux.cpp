#include "platform/output.h"

#include <cerrno>
#include <csignal>
#include <cstddef>

#include <unistd.h>

namespace platform {

void writeStandardOutput(std::string_view text) {
    // A pipe with no reader, or a file-size limit, must fail the write and not kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    while (!text.empty()) {
        const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return;
        }
    }
}

} // namespace platform
