// Runs a command several times and prints the median whole-process wall time
// and its peak memory:
//   bench_wall_time [--runs N] [--stdin FILE] [--stdout FILE] -- COMMAND [ARG]...
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char **environ;

int main(int argc, char *argv[])
{
    int runs = 5;
    std::string input = "/dev/null";
    std::string output = "/dev/null";
    int at = 1;
    for (; at < argc && std::string_view(argv[at]) != "--"; ++at) {
        const std::string_view option = argv[at];
        if (at + 1 >= argc) {
            std::fprintf(stderr, "bench_wall_time: %s needs a value\n", argv[at]);
            return 2;
        }
        if (option == "--runs")
            runs = std::max(1, std::atoi(argv[++at]));
        else if (option == "--stdin")
            input = argv[++at];
        else if (option == "--stdout")
            output = argv[++at];
        else {
            std::fprintf(stderr, "bench_wall_time: unknown option %s\n", argv[at]);
            return 2;
        }
    }
    if (at + 1 >= argc) {
        std::fprintf(stderr,
                     "usage: bench_wall_time [--runs N] [--stdin FILE] [--stdout FILE] -- COMMAND...\n");
        return 2;
    }
    char **command = argv + at + 1;

    std::vector<double> seconds;
    long peakKiB = 0;
    for (int run = 0; run < runs; ++run) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = ::posix_spawnp(&pid, command[0], &actions, nullptr, command, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            std::fprintf(stderr, "bench_wall_time: cannot run %s\n", command[0]);
            return 1;
        }
        int status = 0;
        rusage usage{};
        while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
        if (!WIFEXITED(status)) {
            std::fprintf(stderr, "bench_wall_time: %s did not exit normally\n", command[0]);
            return 1;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("runs=%d median_s=%.6f min_s=%.6f peak_kib=%ld\n", runs, seconds[seconds.size() / 2],
                seconds.front(), peakKiB);
    return 0;
}
