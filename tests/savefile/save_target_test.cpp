// Where a save goes: only ever a regular file, the one the player meant, with the bits a new file
// gets, under any name the file system takes; and a save that cannot be written fails as a save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "core/file_replace.h"
#include "savefile/save_fixture.h"
#include "savefile/savefile.h"
#include "support/child_process.h"
#include "support/socket_file.h"

using namespace gh;
using gh::test::inChild;
namespace fs = std::filesystem;

namespace {

class SaveTarget : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("gearhaven-target-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every name under the folder, links not followed.
    std::set<std::string> names() const {
        std::set<std::string> result;
        for (const auto& item : fs::recursive_directory_iterator(dir))
            result.insert(item.path().string().substr(dir.string().size() + 1));
        return result;
    }
    fs::path dir;
};

bool containsLatinLetters(const std::string& text) {
    for (unsigned char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// Mounts a file system of the child's own over `folder` (in a mount namespace of its own, so that
// nobody outside the child sees it), lets `fill` put files in it, and makes it read-only. False
// where the machine gives a process no such namespace.
bool readOnlyFileSystemAt(const fs::path& folder, const std::function<bool()>& fill) {
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        // An ordinary user gets the right to mount in a user namespace of its own.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        auto put = [](const char* file, const std::string& text) {
            std::ofstream out(file);
            return static_cast<bool>(out << text << std::flush);
        };
        if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(group) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("gearhaven", folder.c_str(), "tmpfs", 0, "mode=0755") == 0 && fill() &&
           ::mount("gearhaven", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace

TEST_F(SaveTarget, AnythingButARegularFileIsRefusedAndLeftAsItWas) {
    const Game game = test::savableNewGame();
    const fs::path target = dir / "game.ghv";
    struct Case {
        const char* why;
        std::function<bool()> make;  // false when the machine cannot make this kind of file
        fs::file_type type;          // as the name is found afterwards, links not followed
        std::string_view says;
    };
    const Case cases[] = {
        {"a FIFO", [&] { return ::mkfifo(target.c_str(), 0644) == 0; }, fs::file_type::fifo, "通常のファイルではありません"},
        {"a device node", [&] { return ::mknod(target.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; },
         fs::file_type::character, "通常のファイルではありません"},
        {"a socket", [&] { return test::makeSocketFile(target); }, fs::file_type::socket, "通常のファイルではありません"},
        {"a folder", [&] { return fs::create_directory(target); }, fs::file_type::directory, "フォルダー"},
        {"a link to a FIFO",
         [&] {
             fs::create_symlink("pipe", target);
             return ::mkfifo((dir / "pipe").c_str(), 0644) == 0;
         },
         fs::file_type::symlink, "通常のファイルではありません"},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", target); return true; }, fs::file_type::symlink,
         "通常のファイルではありません"},
        {"a link to a folder", [&] { fs::create_symlink(dir, target); return true; }, fs::file_type::symlink,
         "フォルダー"},
        {"a link whose file is missing", [&] { fs::create_symlink("missing.ghv", target); return true; },
         fs::file_type::symlink, "リンク先"},
        {"a link to itself", [&] { fs::create_symlink("game.ghv", target); return true; }, fs::file_type::symlink,
         "リンクが循環しています"},
        {"two links naming each other",
         [&] {
             fs::create_symlink("other.ghv", target);
             fs::create_symlink("game.ghv", dir / "other.ghv");
             return true;
         },
         fs::file_type::symlink, "リンクが循環しています"},
    };
    for (const auto& c : cases) {
        for (const auto& item : fs::directory_iterator(dir)) fs::remove_all(item.path());
        if (!c.make()) {
            // Making a device node needs rights the test may not have; the other kinds do not.
            EXPECT_EQ(c.type, fs::file_type::character) << c.why << ": " << std::strerror(errno);
            continue;
        }
        const std::set<std::string> before = names();
        FileOutcome outcome = saveGame(game, target.string());
        EXPECT_FALSE(outcome) << c.why;
        EXPECT_NE(outcome.message.find(c.says), std::string::npos) << c.why << ": " << outcome.message;
        EXPECT_NE(outcome.message.find(target.string()), std::string::npos) << c.why << ": " << outcome.message;
        EXPECT_EQ(fs::symlink_status(target).type(), c.type) << c.why;
        EXPECT_EQ(names(), before) << c.why;
    }
}

TEST_F(SaveTarget, ALinkIsFollowedToTheFileItFinallyNamesAndStaysALink) {
    fs::create_directories(dir / "games");
    fs::create_directories(dir / "shortcuts");
    const fs::path real = dir / "games" / "real.ghv";
    Game earlier = test::savableNewGame(3);
    ASSERT_TRUE(saveGame(earlier, real.string()));
    // Links relative to their own folders, one through another.
    fs::create_symlink("../games/real.ghv", dir / "shortcuts" / "first.ghv");
    fs::create_symlink("first.ghv", dir / "shortcuts" / "second.ghv");
    const std::set<std::string> before = names();

    const Game game = test::richGame();
    for (const char* link : {"first.ghv", "second.ghv"}) {
        FileOutcome outcome = saveGame(game, (dir / "shortcuts" / link).string());
        ASSERT_TRUE(outcome) << link << ": " << outcome.message;
        EXPECT_TRUE(contents(real) == encodeGame(game)) << link;
        EXPECT_TRUE(fs::is_symlink(dir / "shortcuts" / "first.ghv")) << link;
        EXPECT_TRUE(fs::is_symlink(dir / "shortcuts" / "second.ghv")) << link;
        EXPECT_EQ(names(), before) << link;
    }

    // The file the link names is the one checked: protected, it is refused through the link too.
    ASSERT_EQ(::chmod(real.c_str(), 0444), 0);
    FileOutcome refused = saveGame(earlier, (dir / "shortcuts" / "second.ghv").string());
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message.find("書き込み"), std::string::npos) << refused.message;
    EXPECT_TRUE(contents(real) == encodeGame(game));
    EXPECT_EQ(names(), before);

    // A replaced file keeps its bits, read through the link as well.
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    ASSERT_TRUE(saveGame(earlier, (dir / "shortcuts" / "second.ghv").string()));
    struct stat info{};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_TRUE(contents(real) == encodeGame(earlier));
}

TEST_F(SaveTarget, ANewFileGetsTheModeTheUmaskGivesNewFiles) {
    const Game game = test::savableNewGame();
    for (mode_t mask : {022u, 077u, 002u, 027u, 0u}) {
        const fs::path target = dir / ("game-" + std::to_string(mask) + ".ghv");
        const mode_t previous = ::umask(mask);
        FileOutcome outcome = saveGame(game, target.string());
        ::umask(previous);
        ASSERT_TRUE(outcome) << outcome.message;
        struct stat info{};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask) << "umask " << std::oct << mask;
    }
}

// A drop box: a folder its owner may write and enter but not list, so it cannot be opened to be
// synced. The save goes through without that sync and says it is done, as it is: the file is in
// place, and a second save replaces it.
TEST_F(SaveTarget, AFolderThatCannotBeListedTakesTheSaveAndSaysSo) {
    const fs::path box = dir / "box";
    const fs::path target = box / "game.ghv";
    fs::create_directories(box);
    const Game first = test::savableNewGame(3);
    const Game second = test::richGame();
    EXPECT_TRUE(inChild([&] {
        if (!test::asOrdinaryOwnerOf(box) || ::chmod(box.c_str(), 0300) != 0) return false;
        if (const int listed = ::open(box.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); listed >= 0) {
            ::close(listed);
            std::fprintf(stderr, "the folder can still be listed: nothing is tested\n");
            return false;
        }
        bool sound = true;
        for (const Game* game : {&first, &second}) {
            FileOutcome outcome = saveGame(*game, target.string());
            if (!outcome) std::fprintf(stderr, "save: %s\n", outcome.message.c_str());
            sound = sound && outcome.ok && contents(target) == encodeGame(*game);
        }
        return sound;
    }));
    ASSERT_EQ(::chmod(box.c_str(), 0700), 0);
    EXPECT_TRUE(contents(target) == encodeGame(second));
    EXPECT_EQ(names(), (std::set<std::string>{"box", "box/game.ghv"}));
}

TEST_F(SaveTarget, NamesUpToTheFileSystemsLimitSave) {
    const Game game = test::savableNewGame();
    const std::string bytes = encodeGame(game);
    const long nameMax = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 20);
    std::string kanji;  // three bytes a character: the temporary name must not cut one in two
    while (kanji.size() + 3 + 4 <= static_cast<std::size_t>(nameMax)) kanji += "漢";
    const std::string names[] = {
        std::string(200, 'a') + ".ghv",
        std::string(240, 'b') + ".ghv",
        std::string(static_cast<std::size_t>(nameMax) - 4, 'c') + ".ghv",
        std::string(static_cast<std::size_t>(nameMax) - 5, 'd') + ".ghv",
        kanji + ".ghv",
    };
    for (const auto& name : names) {
        FileOutcome outcome = saveGame(game, (dir / name).string());
        ASSERT_TRUE(outcome) << name.size() << " bytes: " << outcome.message;
        EXPECT_TRUE(contents(dir / name) == bytes) << name.size() << " bytes";
        // Saving again replaces the file under the same long name.
        ASSERT_TRUE(saveGame(game, (dir / name).string())) << name.size() << " bytes";
    }
    EXPECT_EQ(this->names().size(), std::size(names));
}

TEST_F(SaveTarget, AFileSizeLimitFailsTheSaveAndTheGameGoesOn) {
    const fs::path target = dir / "game.ghv";
    const Game game = test::richGame();
    ASSERT_TRUE(saveGame(test::savableNewGame(3), target.string()));
    const std::string earlier = contents(target);
    // Far below a game file: the write of the new file crosses it.
    EXPECT_TRUE(inChild([&] {
        rlimit limit{};
        if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        const rlimit before = limit;
        limit.rlim_cur = 64 << 10;  // the soft limit alone, so it can be lifted again
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        FileOutcome outcome = saveGame(game, target.string());
        const std::string reason = outcome.message.substr(outcome.message.find('\n') + 1);
        bool sound = !outcome && reason.find("ファイルが大きすぎます") != std::string::npos && !containsLatinLetters(reason);
        if (!sound) std::fprintf(stderr, "save: %d, message: %s\n", outcome.ok, outcome.message.c_str());
        // The game goes on: the next save, with the limit lifted, writes the file.
        ::setrlimit(RLIMIT_FSIZE, &before);
        const bool untouched = contents(target) == earlier && names() == std::set<std::string>{"game.ghv"};
        if (!untouched) std::fprintf(stderr, "the earlier file or the folder changed\n");
        FileOutcome again = saveGame(game, target.string());
        if (!again) std::fprintf(stderr, "the next save: %s\n", again.message.c_str());
        return sound && untouched && again.ok;
    }));
    EXPECT_TRUE(contents(target) == encodeGame(game));
    EXPECT_EQ(names(), (std::set<std::string>{"game.ghv"}));
}

TEST_F(SaveTarget, FailureReasonsAreInJapanese) {
    // The causes a player meets: each has Japanese words, and no English of the system's.
    for (int error : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, EISDIR, EFBIG, ENOENT, ENOTDIR, ENAMETOOLONG, EIO, ELOOP, ENXIO}) {
        const std::string text = fileErrorText(error);
        EXPECT_FALSE(text.empty()) << error;
        EXPECT_FALSE(containsLatinLetters(text)) << error << ": " << text;
    }
    // Distinct causes read differently, so the player can tell what to do.
    EXPECT_NE(fileErrorText(ENOSPC), fileErrorText(EROFS));
    EXPECT_NE(fileErrorText(EACCES), fileErrorText(EFBIG));

    const Game game = test::savableNewGame();
    const std::string paths[] = {(dir / "missing" / "game.ghv").string(), (dir / "file" / "game.ghv").string()};
    std::ofstream(dir / "file") << "a file where a folder should be";
    for (const auto& path : paths) {
        FileOutcome outcome = saveGame(game, path);
        EXPECT_FALSE(outcome) << path;
        // The first line names the file; the reason after it is the player's language.
        const std::string reason = outcome.message.substr(outcome.message.find('\n') + 1);
        EXPECT_FALSE(containsLatinLetters(reason)) << outcome.message;
    }

    // A load that cannot read its file names the cause in the same words.
    fs::create_symlink("loop.ghv", dir / "loop.ghv");
    const fs::path socketPath = dir / "socket.ghv";
    ASSERT_TRUE(test::makeSocketFile(socketPath));
    struct Load { fs::path path; std::string says; };
    const Load loads[] = {
        {dir / "missing.ghv", fileErrorText(ENOENT)},
        {dir / "file" / "game.ghv", fileErrorText(ENOTDIR)},
        {dir / "loop.ghv", fileErrorText(ELOOP)},
        {socketPath, "ファイルではありません。"},
    };
    auto readsWell = [](const FileOutcome& outcome, std::string_view says) {
        const std::string reason = outcome.message.substr(outcome.message.find('\n') + 1);
        return !outcome && reason == says && !containsLatinLetters(reason);
    };
    for (const auto& load : loads) {
        Game loaded = test::savableNewGame();
        FileOutcome outcome = loadGame(loaded, load.path.string());
        EXPECT_TRUE(readsWell(outcome, load.says)) << load.path << ": " << outcome.message;
    }
    // A file its player may not read: permission bits bind only an ordinary user.
    const fs::path locked = dir / "locked";
    fs::create_directories(locked);
    ASSERT_TRUE(saveGame(game, (locked / "game.ghv").string()));
    EXPECT_TRUE(inChild([&] {
        if (!test::asOrdinaryOwnerOf(locked) || ::chmod((locked / "game.ghv").c_str(), 0) != 0) return false;
        Game loaded = test::savableNewGame();
        FileOutcome outcome = loadGame(loaded, (locked / "game.ghv").string());
        if (!readsWell(outcome, fileErrorText(EACCES))) std::fprintf(stderr, "load: %s\n", outcome.message.c_str());
        return readsWell(outcome, fileErrorText(EACCES));
    }));
}

// A file that anyone may write, on a file system mounted read-only: the reason is the file system.
TEST_F(SaveTarget, AReadOnlyFileSystemIsToldAsSuch) {
    const fs::path mounted = dir / "readonly";
    fs::create_directories(mounted);
    const Game game = test::savableNewGame();
    const fs::path existing = mounted / "game.ghv";
    if (!inChild([&] { return readOnlyFileSystemAt(mounted, [] { return true; }); }))
        GTEST_SKIP() << "this machine gives a process no mount namespace of its own";
    EXPECT_TRUE(inChild([&] {
        if (!readOnlyFileSystemAt(mounted, [&] { return saveGame(game, existing.string()).ok; })) return false;
        bool sound = true;
        for (const fs::path& target : {existing, mounted / "new.ghv"}) {
            FileOutcome outcome = saveGame(game, target.string());
            const bool told = !outcome && outcome.message.find(fileErrorText(EROFS)) != std::string::npos;
            if (!told) std::fprintf(stderr, "%s: %s\n", target.c_str(), outcome.message.c_str());
            sound = sound && told;
        }
        return sound;
    }));
}
