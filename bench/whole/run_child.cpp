// Runs one command for the whole-translation benchmark and reports its wall time
// (monotonic clock), its exit status and its peak resident memory (ru_maxrss of
// the child from wait4), so the script needs no other timing tool.
//
// Usage: zarv_bench_run [--timeout <seconds>] [--out <file>] -- <program> [<arg>...]
// The command's stdout and stderr go to <file> (default /dev/null). Prints one line:
//   status <exit code>|signal <n>|timeout  seconds <wall>  maxrss_kib <peak>
// and exits 0 when the line was printed, 2 on a usage or start-up fault.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t Alarmed = 0;

void On_Alarm(int) { Alarmed = 1; }

double Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int Usage() {
  std::fprintf(stderr, "usage: zarv_bench_run [--timeout <seconds>] [--out <file>] -- <program> [<arg>...]\n");
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  double limit = 300.0;
  const char *out = "/dev/null";
  int i = 1;
  for (; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--") {
      i++;
      break;
    }
    if (a == "--timeout" && i + 1 < argc) {
      char *end = nullptr;
      limit = std::strtod(argv[++i], &end);
      if (end == argv[i] || *end != '\0' || !(limit > 0))
        return Usage();
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      return Usage();
    }
  }
  if (i >= argc)
    return Usage();

  const int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "zarv_bench_run: cannot open %s: %s\n", out, std::strerror(errno));
    return 2;
  }
  const double start = Now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::fprintf(stderr, "zarv_bench_run: fork: %s\n", std::strerror(errno));
    return 2;
  }
  if (pid == 0) {
    // Own process group, so a timed-out command is stopped with whatever it started.
    setpgid(0, 0);
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
    execvp(argv[i], argv + i);
    std::fprintf(stderr, "zarv_bench_run: cannot run %s: %s\n", argv[i], std::strerror(errno));
    _exit(127);
  }
  close(fd);
  setpgid(pid, pid); // also from here, so the group exists before a kill

  // Block in wait4; a one-shot timer interrupts it once the time limit has passed.
  struct sigaction sa{};
  sa.sa_handler = On_Alarm;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGALRM, &sa, nullptr); // no SA_RESTART: the alarm ends the wait with EINTR
  itimerval tv{};
  tv.it_value.tv_sec = static_cast<time_t>(limit);
  tv.it_value.tv_usec = static_cast<suseconds_t>((limit - static_cast<double>(tv.it_value.tv_sec)) * 1e6);
  setitimer(ITIMER_REAL, &tv, nullptr);

  int status = 0;
  rusage ru{};
  bool timed_out = false;
  while (wait4(pid, &status, 0, &ru) != pid) {
    if (errno != EINTR) {
      std::fprintf(stderr, "zarv_bench_run: wait: %s\n", std::strerror(errno));
      return 2;
    }
    if (Alarmed != 0 && !timed_out) {
      timed_out = true;
      kill(-pid, SIGKILL);
    }
  }
  const double wall = Now() - start;
  if (timed_out)
    std::printf("timeout");
  else if (WIFEXITED(status))
    std::printf("status %d", WEXITSTATUS(status));
  else
    std::printf("signal %d", WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  std::printf(" seconds %.6f maxrss_kib %ld\n", wall, static_cast<long>(ru.ru_maxrss));
  return 0;
}
