#pragma once
// Runs an outside program that reads our files back (a PDF, DXF or VRML
// reader) under a time limit, and hands back its exit status and what it
// wrote. Its input is /dev/null; it runs in a process group of its own, so
// that at the limit whatever it started ends with it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace vn6::testing {

struct ReaderRun {
  bool started = false;   // the program was found and started
  bool timedOut = false;  // still running at the limit, so ended
  int status = -1;        // its exit status; -1 unless it exited by itself
  std::string out;        // standard output
  std::string err;        // standard error, and why it did not run to its end
};

// command: the program (looked up on PATH) and its arguments.
inline ReaderRun RunOutsideReader(const std::vector<std::string>& command,
                                  std::chrono::seconds limit = std::chrono::seconds(60)) {
  ReaderRun run;
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int outPipe[2], errPipe[2];
  if (::pipe2(outPipe, O_CLOEXEC) != 0) {
    run.err = std::string("no pipe: ") + std::strerror(errno);
    return run;
  }
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    run.err = std::string("no pipe: ") + std::strerror(errno);
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = -1;
  const int spawned = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  if (spawned != 0) {
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    run.err = "cannot start " + command.front() + ": " + std::strerror(spawned);
    return run;
  }
  run.started = true;

  const auto deadline = std::chrono::steady_clock::now() + limit;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* into[2] = {&run.out, &run.err};
  int open = 2;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timedOut = true;
      break;
    }
    const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || fds[k].revents == 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(fds[k].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[k]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[k].fd);
        fds[k].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  if (run.timedOut) ::kill(-pid, SIGKILL);
  int wait = 0;
  while (::waitpid(pid, &wait, 0) < 0 && errno == EINTR) {
  }
  const std::string after = run.err.empty() ? "" : "\n";
  if (run.timedOut)
    run.err += after + command.front() + " did not end within " + std::to_string(limit.count()) + " s";
  else if (WIFEXITED(wait))
    run.status = WEXITSTATUS(wait);
  else if (WIFSIGNALED(wait))
    run.err += after + command.front() + " ended by signal " + std::to_string(WTERMSIG(wait));
  return run;
}

}  // namespace vn6::testing
