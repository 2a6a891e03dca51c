#include "platform/print.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace {

using Texts = std::vector<std::string>;

std::vector<int> replies; // For each write in turn: the bytes it takes, or a negated errno.
Texts offered;

/// What each write is offered when a line is printed. A write beyond the script throws.
Texts writesGiven(std::vector<int> script) {
    replies = std::move(script);
    offered.clear();
    platform::printLine("ab", "cd");
    return offered;
}

TEST(PrintLine, WritesTheWholeLineAtOnce) {
    EXPECT_EQ(writesGiven({6}), Texts{"ab cd\n"});
}

TEST(PrintLine, GoesOnAfterAShortOrInterruptedWrite) {
    EXPECT_EQ(writesGiven({2, -EINTR, 3, 1}), (Texts{"ab cd\n", " cd\n", " cd\n", "\n"}));
}

TEST(PrintLine, GivesUpWhenAWriteTakesNothing) {
    EXPECT_EQ(writesGiven({-EINTR, 0}), (Texts{"ab cd\n", "ab cd\n"}));
}

} // namespace

// The linker sends calls of write() here, and dictates the name.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" ssize_t __wrap_write(int /*descriptor*/, const char* bytes, size_t size) {
    const int reply = replies.at(offered.size());
    offered.emplace_back(bytes, size);
    if (reply < 0) {
        errno = -reply;
        return -1;
    }
    return reply;
}
