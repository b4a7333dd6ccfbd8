#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace e2e {

// Runs the game binary with the arguments and returns its exit status (-1 when it did not run).
// With `out`, what the game printed on stdout is collected there; its log stays on stderr.
inline int runGame(const std::vector<std::string>& args, std::string* out = nullptr) {
    std::vector<char*> argv;
    std::string bin = GLOAM_BINARY;
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    if (out && pipe(pipeFds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        if (out) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    if (out) {
        close(pipeFds[1]);
        out->clear();
        char buf[4096];
        ssize_t n = 0;
        while (pid > 0 && (n = read(pipeFds[0], buf, sizeof buf)) > 0) {
            out->append(buf, static_cast<std::size_t>(n));
        }
        close(pipeFds[0]);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace e2e
