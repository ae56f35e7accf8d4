// Starts a program and its floor alternately and reports, for each, the wall time
// from spawn to reap and the peak resident memory.
//   bench_runner [--runs N] PROGRAM BARE
// The runner spawns and reaps the children itself, so no wrapper's own start is
// added to either side. The environment, QT_QPA_PLATFORM among it, is passed on.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Samples
{
    std::vector<double> ms;
    std::vector<double> kb;
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "bench_runner: %s\n", message.c_str());
    std::exit(1);
}

std::int64_t nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// One run of PROGRAM, added to SAMPLES unless it is a warm-up.
void runOnce(const std::string &program, Samples *samples)
{
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid = 0;
    const std::int64_t start = nowNs();
    const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0)
        fail("cannot start " + program + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            fail("cannot wait for " + program + ": " + std::strerror(errno));
    }
    const std::int64_t end = nowNs();

    if (WIFSIGNALED(status))
        fail(program + " was killed by signal " + std::to_string(WTERMSIG(status)) + " ("
             + strsignal(WTERMSIG(status)) + ")");
    if (WEXITSTATUS(status) != 0)
        fail(program + " exited with status " + std::to_string(WEXITSTATUS(status)));

    if (samples) {
        samples->ms.push_back(double(end - start) / 1e6);
        // A high-water mark: Linux also records the old address space's peak at exec,
        // which for a spawned child is the runner's own few megabytes, far below
        // either program's.
        samples->kb.push_back(double(usage.ru_maxrss));
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string millis(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", ms);
    return text;
}

// Kilobytes with a space between thousands, as the result tables write them; an
// even run count can give a median halfway between two sizes.
std::string kilobytes(double kb)
{
    const long whole = long(kb);
    std::string digits = std::to_string(whole);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(std::size_t(i), " ");
    if (kb != double(whole))
        digits += ".5";
    return digits + " kB";
}

std::string baseName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void printRow(const std::string &program, const Samples &s)
{
    const auto [msMin, msMax] = std::minmax_element(s.ms.begin(), s.ms.end());
    const auto [kbMin, kbMax] = std::minmax_element(s.kb.begin(), s.kb.end());
    std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", baseName(program).c_str(),
                millis(*msMin).c_str(), millis(median(s.ms)).c_str(), millis(*msMax).c_str(),
                kilobytes(*kbMin).c_str(), kilobytes(median(s.kb)).c_str(),
                kilobytes(*kbMax).c_str());
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: bench_runner [--runs N] PROGRAM BARE\n");
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 30;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            char *end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || n < 1 || n > INT_MAX)
                usage();
            runs = int(n);
        } else {
            programs.push_back(arg);
        }
    }
    if (programs.size() != 2)
        usage();

    // One unmeasured run of each fills the file caches for both alike; alternating
    // the measured runs spreads any drift of the machine over both.
    Samples program, bare;
    runOnce(programs[0], nullptr);
    runOnce(programs[1], nullptr);
    for (int i = 0; i < runs; ++i) {
        runOnce(programs[0], &program);
        runOnce(programs[1], &bare);
    }

    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string name = platform && *platform ? platform : "(unset)";
    std::printf("platform %s, %d runs each, alternated after one warm-up run each;\n"
                "time from spawn to reap, memory as peak resident size:\n\n",
                name.c_str(), runs);
    std::printf("| program | time min | time median | time max "
                "| memory min | memory median | memory max |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    printRow(programs[0], program);
    printRow(programs[1], bare);

    const double msProgram = median(program.ms), msBare = median(bare.ms);
    const double kbProgram = median(program.kb), kbBare = median(bare.kb);
    std::printf("\nmedians (platform | program | bare | time ratio | program | bare | memory ratio):\n");
    std::printf("| %s | %s | %s | %.3f | %s | %s | %.3f |\n", name.c_str(),
                millis(msProgram).c_str(), millis(msBare).c_str(), msProgram / msBare,
                kilobytes(kbProgram).c_str(), kilobytes(kbBare).c_str(), kbProgram / kbBare);
    return 0;
}
