#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "service/ServiceFixture.h"

namespace pinvale::test {

/// A running program whose output goes to a file.
class Process {
public:
    /// With `standardOutput`, standard output goes there, and only standard error to `output`.
    Process(std::vector<std::string> arguments, std::filesystem::path output,
            const std::filesystem::path& standardOutput = {})
        : output_(std::move(output)) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        constexpr int newFile = O_WRONLY | O_CREAT | O_TRUNC;
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, output_.c_str(), newFile, 0600);
        if (standardOutput.empty()) {
            posix_spawn_file_actions_adddup2(&files, STDERR_FILENO, STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, standardOutput.c_str(), newFile, 0600);
        }
        const int failure = posix_spawnp(&id_, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (failure) throw std::runtime_error("cannot start " + arguments[0]);
    }
    Process(const Process&) = delete;
    ~Process() {
        if (id_ == 0) return;
        signal(SIGKILL);
        wait();
    }

    void signal(int number) const { kill(id_, number); }

    /// Stops the program, and returns once every thread of it has stopped.
    void pause() const {
        signal(SIGSTOP);
        int status = 0;
        waitpid(id_, &status, WUNTRACED);
    }
    std::string output() const { return *readFile(output_); }

    /// The exit status, if the program ends within `limit`; otherwise it is left running.
    std::optional<int> waitAtMost(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(id_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        id_ = 0;
        return status;
    }

    /// 0 after a clean exit.
    int wait() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return status;
    }

    /// From the line that says where it serves.
    std::string url() const {
        const auto servingLine = [&]() -> std::string {
            std::vector<std::string> lines = split(output(), '\n');
            lines.pop_back(); // Not yet written to its end.
            const auto line = std::ranges::find_if(lines, [](const std::string& line) {
                return contains(line, "] serving ") && contains(line, " on http");
            });
            return line == lines.end() ? "" : *line;
        };
        std::string line = servingLine();
        for (int tries = 0; tries < 2000 && line.empty(); ++tries) {
            std::this_thread::sleep_for(10ms);
            line = servingLine();
        }
        const std::vector<std::string> words = split(line, ' ');
        const auto url = std::ranges::find_if(words, [](const std::string& word) { return word.starts_with("http"); });
        return url == words.end() ? "" : replaceAll(*url, ",", "");
    }

private:
    pid_t id_ = 0;
    std::filesystem::path output_;
};

struct ServerProgram : testing::Test {
    /// A server on the database `db` of the folder, unless `more` names another; what it writes goes to `log`.
    Process start(std::vector<std::string> more = {}, const std::string& log = "server.log") {
        more.insert(more.begin(), {programPath("pinvale-server"), "--db", folder / "db", "--port", "0"});
        return Process(more, folder / log);
    }

    /// What it writes goes to admin.log.
    int admin(std::vector<std::string> command) {
        command.insert(command.begin(), {programPath("pinvale-server"), "admin", "--db", folder / "db"});
        return Process(command, folder / "admin.log").wait();
    }

    TempFolder folder;
};

} // namespace pinvale::test
