#include "run_cli.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

extern char **environ;

namespace eh::test {

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        read = ends[0];
        write = ends[1];
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;
    void closeRead()
    {
        if (read >= 0)
            ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
};

std::string NameOf(const std::string &entry)
{
    return entry.substr(0, entry.find('='));
}

// The test's environment with the changes applied, as owned strings.
std::vector<std::string> ChildEnvironment(Environment changes)
{
    changes.insert(changes.begin(), "NO_COLOR");
    // English whatever the machine's language, unless the test asks for one.
    const bool languageGiven = std::ranges::any_of(
        changes, [](const std::string &change) { return NameOf(change) == "LANGUAGE"; });
    if (!languageGiven)
        changes.insert(changes.begin(), "LANGUAGE=en");
    std::vector<std::string> result;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        bool changed = false;
        for (const std::string &change : changes)
            changed = changed || NameOf(change) == NameOf(text);
        if (!changed)
            result.push_back(text);
    }
    for (const std::string &change : changes) {
        if (change.find('=') != std::string::npos)
            result.push_back(change);
    }
    return result;
}

std::vector<char *> Pointers(std::vector<std::string> &texts)
{
    std::vector<char *> pointers;
    for (std::string &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> CommandLine(const std::vector<std::string> &arguments,
                                     const std::string &program = {})
{
    std::vector<std::string> line{program.empty() ? std::string(EH_CLI_PATH) : program};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return line;
}

CliRun Finish(pid_t pid, CliRun run)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

CliRun RunCli(const std::vector<std::string> &arguments, std::string_view input, const RunOptions &options)
{
    return RunProgram(EH_CLI_PATH, arguments, input, options);
}

CliRun RunProgram(const std::string &program, const std::vector<std::string> &arguments,
                  std::string_view input, const RunOptions &options)
{
    // The program may stop reading early; its closed pipe must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    Pipe in;
    Pipe out;
    Pipe err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    if (options.discardOutput)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

    std::vector<std::string> line = CommandLine(arguments, program);
    std::vector<std::string> env = ChildEnvironment(options.environment);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, line[0].c_str(), &actions, nullptr, Pointers(line).data(),
                                      Pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + line[0]);
    // The program waits for its input, which has not been fed yet, so the
    // limit is in place before it can allocate for any of it.
    if (options.dataLimitBytes > 0) {
        const rlimit limit{options.dataLimitBytes, options.dataLimitBytes};
        if (::prlimit(pid, RLIMIT_DATA, &limit, nullptr) != 0)
            throw std::runtime_error("cannot limit the memory of " + line[0]);
    }
    in.closeRead();
    out.closeWrite();
    err.closeWrite();
    ::fcntl(in.write, F_SETFL, O_NONBLOCK);

    CliRun run;
    std::size_t fed = 0;
    if (input.empty())
        in.closeWrite();
    std::array<char, 65536> buffer;
    while (out.read >= 0 || err.read >= 0) {
        std::array<pollfd, 3> watched{{{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}}};
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (watched[2].revents != 0) {
            const ssize_t n = ::write(in.write, input.data() + fed, input.size() - fed);
            if (n > 0)
                fed += static_cast<std::size_t>(n);
            if (n < 0 || fed == input.size())
                in.closeWrite();
        }
        for (const auto &[pipe, text] : {std::pair{&out, &run.out}, std::pair{&err, &run.err}}) {
            const pollfd &state = pipe == &out ? watched[0] : watched[1];
            if (state.revents == 0)
                continue;
            const ssize_t n = ::read(pipe->read, buffer.data(), buffer.size());
            if (n > 0)
                text->append(buffer.data(), static_cast<std::size_t>(n));
            else
                pipe->closeRead();
        }
    }
    return Finish(pid, std::move(run));
}

CliRun RunCliOnTerminal(const std::vector<std::string> &arguments, const Environment &environment)
{
    std::vector<std::string> line = CommandLine(arguments);
    std::vector<std::string> env = ChildEnvironment(environment);
    std::vector<char *> argv = Pointers(line);
    std::vector<char *> envp = Pointers(env);

    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0)
        throw std::runtime_error("forkpty failed");
    if (pid == 0) {
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    CliRun run;
    std::array<char, 65536> buffer;
    while (true) {
        const ssize_t n = ::read(terminal, buffer.data(), buffer.size());
        if (n > 0) {
            run.out.append(buffer.data(), static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;  // EIO once the program has closed the terminal
    }
    ::close(terminal);
    return Finish(pid, std::move(run));
}

}  // namespace eh::test
