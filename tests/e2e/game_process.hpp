#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// How a program is run: changes to its environment (a value of nullopt unsets the variable) and
// how long it may take before it is killed.
struct RunSettings {
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    std::chrono::milliseconds timeout{120000};
    std::string workingDirectory;  // empty: the test's own
};

// What a run left: its exit status (-1 when it did not run or was killed at the timeout) and what
// it printed on stdout and stderr.
struct RunResult {
    int status = -1;
    bool timedOut = false;
    std::string out, err;
};

// Runs `argv` (argv[0] a path, or a name looked up on PATH), collecting both output streams.
inline RunResult runProgram(const std::vector<std::string>& argv,
                            const RunSettings& settings = {}) {
    RunResult result;
    std::vector<std::string> copy = argv;
    std::vector<char*> args;
    for (auto& a : copy) args.push_back(a.data());
    args.push_back(nullptr);
    int outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        if (!settings.workingDirectory.empty() && chdir(settings.workingDirectory.c_str()) != 0) {
            _exit(126);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& [name, value] : settings.env) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    if (pid < 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + settings.timeout;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    while (open > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds, 2, static_cast<int>(left.count())) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds) {
        if (f.fd >= 0) close(f.fd);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || result.timedOut) return result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Makes an empty folder (for --assets, which must name one) and returns its path.
inline std::string emptyFolder(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Runs the game binary with the arguments and returns its whole result.
inline RunResult runGameProcess(const std::vector<std::string>& args,
                                const RunSettings& settings = {}) {
    std::vector<std::string> argv{GLOAM_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProgram(argv, settings);
}

// Runs the game binary with the arguments and returns its exit status (-1 when it did not run).
// With `out`, what the game printed on stdout is collected there; its log goes to our stderr.
inline int runGame(const std::vector<std::string>& args, std::string* out = nullptr) {
    RunResult r = runGameProcess(args);
    if (out) *out = r.out;
    if (!r.err.empty()) fputs(r.err.c_str(), stderr);
    return r.status;
}

}  // namespace e2e
