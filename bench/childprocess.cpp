// runChild on posix_spawn, with a pipe for the output and a poll for the time limit.
#include "childprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "procstats.h"
#include "tablerow.h"

extern char** environ;

namespace bench {

namespace {
constexpr int kEndWatchFd = 100;
}

ChildResult runChild(std::vector<std::string> arguments, double timeoutSeconds,
                     bool discardOutput) {
    ChildResult result;
    int pipeEnds[2] = {-1, -1};
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (discardOutput) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // The pipe then only tells when the program ends: it stays open in the program, on a
        // descriptor it does not use, until it exits.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kEndWatchFd);
    } else {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    }

    result.startedAt = monotonicSeconds();
    const std::string start = format("%.6f", result.startedAt);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        if (argument == "{start}") {
            argument = start;
        }
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return result;
    }
    result.started = true;

    const double deadline = result.startedAt + timeoutSeconds;
    char buffer[4096];
    for (;;) {
        const double left = deadline - monotonicSeconds();
        if (left <= 0) {
            result.timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd wait{pipeEnds[0], POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left * 1000) + 1) <= 0) {
            continue;
        }
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;  // the program closed its output: it is ending
        }
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.seconds = monotonicSeconds() - result.startedAt;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ownDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

}  // namespace bench
