#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/storage/storage.hpp"
#include "support/file_size_limit.hpp"
#include "support/log_capture.hpp"
#include "support/unprivileged.hpp"
#include "temp_folder.hpp"

using namespace platform;
namespace fs = std::filesystem;

namespace {
struct StorageTest : ::testing::Test {
    TempFolder temp;
    testing_support::LogCapture logs;
    Storage store{temp.path() / "nested" / "docs"};

    std::string contentOf(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every file left in the documents folder.
    std::vector<std::string> files() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(store.directory())) {
            out.push_back(e.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A large JSON-like text whose every byte depends on `tag`, so half of one and half of the other
// never equals either.
std::string bigContent(char tag, std::size_t bytes) {
    std::string s = "{\"tag\":\"";
    s += tag;
    s += "\",\"fill\":\"";
    s.append(bytes, tag);
    s += "\"}";
    return s;
}
}  // namespace

TEST_F(StorageTest, WritesReplacesReadsAndRemovesPlainFilesCreatingTheFolderOnFirstUse) {
    EXPECT_FALSE(fs::exists(store.directory()));
    EXPECT_FALSE(store.read("savefile_mode1.json"));
    EXPECT_FALSE(store.exists("savefile_mode1.json"));

    ASSERT_TRUE(store.write("savefile_mode1.json", "{\"a\":1}"));
    EXPECT_TRUE(fs::is_directory(store.directory()));
    ASSERT_TRUE(store.write("savefile_mode1.json", "{\"a\":2}"));
    EXPECT_EQ(store.read("savefile_mode1.json"), "{\"a\":2}");
    EXPECT_EQ(*store.pathOf("savefile_mode1.json"), store.directory() / "savefile_mode1.json");
    ASSERT_TRUE(store.write("savefile_mode2.json", ""));
    EXPECT_EQ(store.read("savefile_mode2.json"), "");
    EXPECT_EQ(files(), (std::vector<std::string>{"savefile_mode1.json", "savefile_mode2.json"}));

    EXPECT_TRUE(store.remove("savefile_mode2.json"));
    EXPECT_TRUE(store.remove("savefile_mode2.json"));  // already gone: no error
    EXPECT_TRUE(store.remove("savefile_mode3.json"));
    EXPECT_FALSE(store.exists("savefile_mode2.json"));
    EXPECT_TRUE(store.exists("savefile_mode1.json"));
    EXPECT_TRUE(logs.lines().empty());
}

TEST_F(StorageTest, RefusesNamesThatCouldReachOutsideTheFolder) {
    ASSERT_TRUE(store.write("keep.json", "x"));
    const std::vector<std::string> refused{"",
                                           ".",
                                           "..",
                                           "../escape.json",
                                           "a/b.json",
                                           "/etc/passwd",
                                           "a\\b.json",
                                           "x..json",
                                           std::string("nul\0byte", 8)};
    for (const std::string& bad : refused) {
        SCOPED_TRACE(bad);
        logs.clear();
        EXPECT_FALSE(Storage::isPlainName(bad));
        EXPECT_FALSE(store.write(bad, "evil"));
        EXPECT_FALSE(store.read(bad));
        EXPECT_FALSE(store.remove(bad));
        EXPECT_FALSE(store.exists(bad));
        EXPECT_FALSE(store.pathOf(bad));
        EXPECT_TRUE(logs.contains("refused file name"));
    }
    EXPECT_FALSE(fs::exists(temp.path() / "nested" / "escape.json"));
    EXPECT_EQ(files(), (std::vector<std::string>{"keep.json"}));
    EXPECT_TRUE(Storage::isPlainName("savefile_mode1.json.bad"));
}

TEST_F(StorageTest, FailedWritesReportFalseWithTheirOwnLineAndKeepTheOldFile) {
    // Permission bits do not stop root, so the failures come from the file system's shape.
    std::ofstream(temp.path() / "plain-file") << "I am a file";
    Storage underFile(temp.path() / "plain-file" / "docs");
    ASSERT_TRUE(store.write("save.json", "old"));
    fs::create_directory(store.directory() / "folder.json");

    struct Case {
        Storage* where;
        const char* name;
        const char* logged;
    };
    for (Case c : {Case{&underFile, "save.json", "could not create the folder"},
                   Case{&store, "folder.json", "could not replace"}}) {
        SCOPED_TRACE(c.logged);
        logs.clear();
        EXPECT_FALSE(c.where->write(c.name, "new"));
        EXPECT_TRUE(logs.contains(c.logged));
        EXPECT_FALSE(c.where->read(c.name));
    }
    // The rest goes on: the good file is untouched and no temporary file is left behind.
    EXPECT_EQ(store.read("save.json"), "old");
    EXPECT_EQ(files(), (std::vector<std::string>{"folder.json", "save.json"}));
    EXPECT_TRUE(underFile.remove("save.json"));
}

TEST_F(StorageTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
    ASSERT_TRUE(store.write("save.json", "old content"));
    // In a child process, a file size limit makes the write itself fail part-way.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        testing_support::LogCapture childLogs;
        bool ok = store.write("save.json", std::string(64 * 1024, 'n'));
        _exit(!ok && childLogs.contains("could not write") ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(store.read("save.json"), "old content");
    EXPECT_EQ(files(), (std::vector<std::string>{"save.json"}));
}

TEST_F(StorageTest, AKillAtAnyMomentLeavesExactlyTheOldOrTheNewFile) {
    const std::string oldText = bigContent('o', 2 * 1024 * 1024);
    const std::string newText = bigContent('n', 2 * 1024 * 1024 + 333);
    ASSERT_TRUE(store.write("savefile_mode1.json", oldText));
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 40; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0;; ++i) store.write("savefile_mode1.json", i % 2 ? oldText : newText);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        auto now = store.read("savefile_mode1.json");
        ASSERT_TRUE(now) << "round " << round;
        ASSERT_TRUE(*now == oldText || *now == newText)
            << "round " << round << ": " << now->size() << " bytes of neither";
        (*now == oldText ? sawOld : sawNew)++;
    }
    EXPECT_EQ(sawOld + sawNew, 40);
    // The next launch finds only the save: the temporary files of the killed writes are gone.
    Storage relaunched(store.directory());
    EXPECT_EQ(files(), (std::vector<std::string>{"savefile_mode1.json"}));
}

// The id of a process that has ended, as a killed launch leaves it.
pid_t endedProcess() {
    pid_t pid = fork();
    if (pid == 0) _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
}

// A write under way holds its temporary file's lock; a killed one's is free, whatever its process
// id. In a container the game is always process 2, so a killed launch's id is the live one's.
TEST_F(StorageTest, ALaunchRemovesTheTemporaryFilesThatKilledWritesLeft) {
    ASSERT_TRUE(store.write("savefile_mode1.json", "{}"));
    const std::string ended = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getpid());
    const std::string underWay = ".savefile_mode1.json.tmp-" + alive + "-0123456789abcdef";
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {".savefile_mode1.json.tmp-" + ended + "-0", true},
        {".preferences.json.tmp-" + ended + "-17", true},
        {".savefile_mode1.json.tmp-" + alive + "-3", true},  // a killed run with our id
        {".savefile_mode2.json.tmp-" + alive + "-00ff00ff00ff00ff", true},
        {underWay, false},
        {"savefile_mode1.json.tmp-" + ended + "-0", false},  // not a name the store makes
        {".notes.tmp-" + ended, false},
        {".notes.tmp-abc-1", false},
        {".notes.tmp-1-xyz", false},
    };
    for (const Case& c : cases) std::ofstream(store.directory() / c.name) << "part";
    fs::create_directory(store.directory() / (".folder.tmp-" + ended + "-2"));
    const int held = ::open((store.directory() / underWay).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    Storage relaunched(store.directory());
    ::close(held);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(store.directory() / c.name), !c.removed) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(store.directory() / (".folder.tmp-" + ended + "-2")));
    EXPECT_TRUE(logs.contains("removed 4 temporary files"));
    EXPECT_EQ(relaunched.read("savefile_mode1.json"), "{}");
    Storage nowhere(temp.path() / "never-made");  // a folder not made yet is no error
}

// A run with the same process id as a killed one must not trip over the temporaries it left:
// every name the writer could pick by that id and a count is taken already.
TEST_F(StorageTest, AWriteBesideTheTemporariesOfAKilledRunWithTheSameIdSucceeds) {
    ASSERT_TRUE(store.write("save.json", "old"));
    const std::string alive = std::to_string(::getpid());
    for (int count = 0; count < 1000; ++count) {
        std::ofstream(store.directory() / (".save.json.tmp-" + alive + "-" + std::to_string(count)))
            << "part";
    }
    EXPECT_TRUE(store.write("save.json", "new"));
    EXPECT_EQ(store.read("save.json"), "new");
    EXPECT_EQ(Storage(store.directory()).removeStaleTemporaries(), 0);  // the relaunch took them
    EXPECT_EQ(files(), (std::vector<std::string>{"save.json"}));
}

TEST_F(StorageTest, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    ASSERT_TRUE(store.write("save.json", "content"));
    fs::create_directory(store.directory() / "folder.json");
    fs::create_symlink("loop.json", store.directory() / "loop.json");
    fs::create_symlink("gone.json", store.directory() / "dangling.json");
    ASSERT_EQ(::mkfifo((store.directory() / "pipe.json").c_str(), 0644), 0);
    ASSERT_TRUE(store.write("locked.json", "secret"));
    fs::permissions(store.directory() / "locked.json", fs::perms::none);
    ASSERT_TRUE(store.write("big.json", std::string(100, 'b')));

    // Others may look into the folders, so that only the locked file is out of reach below.
    fs::permissions(temp.path(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    using Status = FileRead::Status;
    struct Case {
        const char* name;
        Status status;
        const char* content;
    };
    const Case cases[] = {
        {"save.json", Status::read, "content"},  {"never.json", Status::missing, ""},
        {"dangling.json", Status::missing, ""},  // a link to nothing is no file
        {"folder.json", Status::unreadable, ""}, {"loop.json", Status::unreadable, ""},
        {"pipe.json", Status::unreadable, ""},  // and reading it never waits for a writer
        {"locked.json", Status::unreadable, ""}, {"big.json", Status::tooLarge, ""},
    };
    testing_support::PermissionsBind bind;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileRead r = store.readFile(c.name, 64);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.content, c.content);
        EXPECT_EQ(r.reason.empty(), c.status == Status::read || c.status == Status::missing);
    }
}

TEST_F(StorageTest, KeptAsideCopiesRotateAndTheOldestGoes) {
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(store.write("s.json", "v" + std::to_string(i)));
        EXPECT_EQ(store.keepAside("s.json", ".bad", 3, Storage::Aside::copy), "s.json.bad");
        // The same content again is kept already.
        EXPECT_EQ(store.keepAside("s.json", ".bad", 3, Storage::Aside::copy), "s.json.bad");
    }
    EXPECT_EQ(store.read("s.json.bad"), "v5");
    EXPECT_EQ(store.read("s.json.bad.1"), "v4");
    EXPECT_EQ(store.read("s.json.bad.2"), "v3");
    EXPECT_FALSE(fs::exists(store.directory() / "s.json.bad.3"));
    EXPECT_EQ(store.read("s.json"), "v5");

    // Moving needs no reading: a folder in the file's place goes aside as it is.
    fs::remove(store.directory() / "s.json");
    fs::create_directory(store.directory() / "s.json");
    std::ofstream(store.directory() / "s.json" / "inside") << "x";
    EXPECT_EQ(store.keepAside("s.json", ".bad", 3, Storage::Aside::move), "s.json.bad");
    EXPECT_TRUE(fs::is_directory(store.directory() / "s.json.bad"));
    EXPECT_FALSE(fs::exists(store.directory() / "s.json"));
    EXPECT_EQ(store.read("s.json.bad.1"), "v5");
    EXPECT_EQ(store.read("s.json.bad.2"), "v4");

    // The folder rotates out like any copy.
    for (int i = 6; i <= 8; ++i) {
        ASSERT_TRUE(store.write("s.json", "v" + std::to_string(i)));
        EXPECT_TRUE(store.keepAside("s.json", ".bad", 3, Storage::Aside::copy));
    }
    EXPECT_EQ(store.read("s.json.bad.2"), "v6");
    EXPECT_FALSE(fs::exists(store.directory() / "s.json.bad.3"));

    EXPECT_FALSE(store.keepAside("none.json", ".bad", 3, Storage::Aside::copy));
    EXPECT_FALSE(store.keepAside("none.json", ".bad", 3, Storage::Aside::move));
    EXPECT_FALSE(store.keepAside("s.json", "/../x", 3, Storage::Aside::copy));
}

// A save the player had made private came back readable by all after the next save: every
// temporary was made 0644. A replaced file keeps its mode, a copy kept aside takes its file's, and
// a new file gets the user's default.
TEST_F(StorageTest, AReplacedFileKeepsItsModeAndANewOneGetsTheUsersDefault) {
    struct Umask {
        mode_t before = ::umask(027);
        ~Umask() { ::umask(before); }
    } umask;
    auto modeOf = [&](const std::string& name) {
        struct stat st {};
        EXPECT_EQ(::stat((store.directory() / name).c_str(), &st), 0) << name;
        return st.st_mode & 0777;
    };
    ASSERT_TRUE(store.write("s.json", "v1"));
    EXPECT_EQ(modeOf("s.json"), 0640u);
    for (mode_t mode : {0600u, 0664u, 0400u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod((store.directory() / "s.json").c_str(), mode), 0);
        ASSERT_TRUE(store.write("s.json", "v" + std::to_string(mode)));
        EXPECT_EQ(modeOf("s.json"), mode);
        EXPECT_EQ(store.read("s.json"), "v" + std::to_string(mode));
    }
    ASSERT_EQ(::chmod((store.directory() / "s.json").c_str(), 0600), 0);
    EXPECT_EQ(store.keepAside("s.json", ".bad", 3, Storage::Aside::copy), "s.json.bad");
    EXPECT_EQ(modeOf("s.json.bad"), 0600u);
    ASSERT_TRUE(store.write("other.json", "new"));
    EXPECT_EQ(modeOf("other.json"), 0640u);
    EXPECT_TRUE(logs.lines().empty());
}

// On a nearly full disk the newest copy cannot be written; the ones kept before stay in their
// places instead of moving up a number at every attempt until the oldest are gone.
TEST_F(StorageTest, ACopyAsideThatCannotBeWrittenMovesNoOlderCopy) {
    ASSERT_TRUE(store.write("s.json", "first"));
    ASSERT_TRUE(store.keepAside("s.json", ".bad", 3, Storage::Aside::copy));
    ASSERT_TRUE(store.write("s.json", "second"));
    ASSERT_TRUE(store.keepAside("s.json", ".bad", 3, Storage::Aside::copy));
    const std::string large(64 * 1024, 'x');
    ASSERT_TRUE(store.write("s.json", large));
    {
        testing_support::FileSizeLimit nearlyFull(16 * 1024);
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_FALSE(store.keepAside("s.json", ".bad", 3, Storage::Aside::copy));
        }
    }
    EXPECT_EQ(store.read("s.json.bad"), "second");
    EXPECT_EQ(store.read("s.json.bad.1"), "first");
    EXPECT_TRUE(store.read("s.json") == large);
    EXPECT_EQ(files(), (std::vector<std::string>{"s.json", "s.json.bad", "s.json.bad.1"}));
    EXPECT_EQ(store.keepAside("s.json", ".bad", 3, Storage::Aside::copy), "s.json.bad");
    EXPECT_TRUE(store.read("s.json.bad") == large);
    EXPECT_EQ(store.read("s.json.bad.2"), "first");
}

// What must be kept aside before it is replaced and cannot be yet is not replaced: each write
// tries the keeping again first.
TEST_F(StorageTest, AFileThatMustBeKeptAsideFirstIsNotReplacedUntilItIs) {
    const std::string original(64 * 1024, 'o');
    ASSERT_TRUE(store.write("s.json", original));
    {
        testing_support::FileSizeLimit nearlyFull(16 * 1024);
        EXPECT_FALSE(store.keepAsideBeforeReplacing("s.json", ".bad", 3, Storage::Aside::copy));
        EXPECT_TRUE(store.mustKeepAsideFirst("s.json"));
        logs.clear();
        EXPECT_FALSE(store.write("s.json", "new"));
        EXPECT_TRUE(logs.contains("not saving over it"));
        EXPECT_TRUE(store.write("other.json", "fine"));  // only that file waits
    }
    EXPECT_TRUE(store.read("s.json") == original);
    EXPECT_TRUE(store.write("s.json", "new"));
    EXPECT_FALSE(store.mustKeepAsideFirst("s.json"));
    EXPECT_TRUE(store.read("s.json.bad") == original);
    EXPECT_EQ(store.read("s.json"), "new");

    // A file the player removed, or one gone meanwhile, needs no keeping.
    for (bool removedByTheGame : {true, false}) {
        ASSERT_TRUE(store.write("t.json", original));
        {
            testing_support::FileSizeLimit nearlyFull(16 * 1024);
            EXPECT_FALSE(store.keepAsideBeforeReplacing("t.json", ".bad", 3, Storage::Aside::copy));
        }
        if (removedByTheGame) {
            EXPECT_TRUE(store.remove("t.json"));
        } else {
            fs::remove(store.directory() / "t.json");
        }
        EXPECT_TRUE(store.write("t.json", "new"));
        EXPECT_FALSE(fs::exists(store.directory() / "t.json.bad"));
    }
}

TEST_F(StorageTest, CopyAsideKeepsADamagedSaveBesideTheOriginal) {
    ASSERT_TRUE(store.write("savefile_mode2.json", "{\"hero\": {\"coin\""));
    EXPECT_TRUE(store.copyAside("savefile_mode2.json", "savefile_mode2.json.bad"));
    EXPECT_EQ(store.read("savefile_mode2.json.bad"), "{\"hero\": {\"coin\"");
    EXPECT_TRUE(store.exists("savefile_mode2.json"));
    EXPECT_FALSE(store.copyAside("savefile_mode3.json", "savefile_mode3.json.bad"));
    EXPECT_FALSE(store.copyAside("savefile_mode2.json", "../outside.bad"));
}

TEST(StorageDirectoryTest, DefaultFolderFollowsXdgDataHomeThenHome) {
    auto keep = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home;
        fs::path want;
    };
    for (Case c : {Case{"/data/x", "/home/p", "/data/x/gloamreach"},
                   Case{nullptr, "/home/p", "/home/p/.local/share/gloamreach"},
                   Case{"", "/home/p", "/home/p/.local/share/gloamreach"},
                   Case{"relative/ignored", "/home/p", "/home/p/.local/share/gloamreach"}}) {
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(Storage::defaultDirectory(), c.want) << (c.xdg ? c.xdg : "(unset)");
    }
    xdg ? setenv("XDG_DATA_HOME", xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
    home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
}

// The count of writes lets a test see that a flow saved, and saved once: only writes that put
// a file in place count, per name and in all; a refused name or a failed write counts nothing.
TEST_F(StorageTest, CountsTheWritesThatReachedTheirFile) {
    EXPECT_EQ(store.writeCount(), 0u);
    ASSERT_TRUE(store.write("savefile_mode1.json", "{}"));
    ASSERT_TRUE(store.write("savefile_mode1.json", "{\"a\":1}"));
    ASSERT_TRUE(store.copyAside("savefile_mode1.json", "savefile_mode1.json.bad"));
    EXPECT_EQ(store.writeCount("savefile_mode1.json"), 2u);
    EXPECT_EQ(store.writeCount("savefile_mode1.json.bad"), 1u);
    EXPECT_EQ(store.writeCount("savefile_mode2.json"), 0u);
    EXPECT_EQ(store.writeCount(), 3u);

    fs::create_directory(store.directory() / "folder.json");
    EXPECT_FALSE(store.write("folder.json", "x"));
    EXPECT_FALSE(store.write("../escape.json", "x"));
    EXPECT_FALSE(store.copyAside("missing.json", "missing.json.bad"));
    EXPECT_EQ(store.writeCount("folder.json"), 0u);
    EXPECT_EQ(store.writeCount(), 3u);
    // Reads and removals are no writes.
    store.read("savefile_mode1.json");
    store.remove("savefile_mode1.json.bad");
    EXPECT_EQ(store.writeCount(), 3u);
}
