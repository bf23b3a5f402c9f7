#pragma once
// Runs part of a test in a forked child, so that what it sets for itself (a file-size limit, another
// user's identity) stays there and a signal that ends it is a failure, not the end of the test run.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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

// Permission bits do not bind a user who may do anything: in a child, such a user hands the folder
// (and what is in it) to nobody and goes on as nobody, so that the bits set afterwards bind. Any
// other user owns the folder already and stays who it is. False when that cannot be done.
inline bool asOrdinaryOwnerOf(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return true;
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    if (::chown(folder.c_str(), Nobody, NoGroup) != 0) return false;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        if (::lchown(item.path().c_str(), Nobody, NoGroup) != 0) return false;
    return ::setgroups(0, nullptr) == 0 && ::setgid(NoGroup) == 0 && ::setuid(Nobody) == 0;
}

}  // namespace gh::test
