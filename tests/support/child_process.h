#pragma once
// Runs part of a test in a forked child, so that what it sets for itself (a file-size limit, another
// user's identity) stays there and a signal that ends it is a failure, not the end of the test run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace gh::test {

// True when the child ended normally with `body` true; a child ended by a signal fails, with the
// signal named.
inline ::testing::AssertionResult inChild(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "fork: " << std::strerror(errno);
    if (child == 0) ::_exit(body() ? 0 : 1);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) return ::testing::AssertionFailure() << "the child was killed by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << "the child's checks failed (see its output)";
    return ::testing::AssertionSuccess();
}

}  // namespace gh::test
