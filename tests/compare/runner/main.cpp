// orvi-compare-run LIBRARY CORPUS OUT [JOBS]: runs every project of the corpus through its scenarios with the
// library at LIBRARY, each scenario in a process of its own, and writes what each saw to
// OUT/records/PROJECT/SCENARIO.txt, and the scenarios' folders to OUT/work. Two runs must not share the folder
// above OUT. A scenario that crashes or hangs says so at the end of its record. Fails only when the library
// cannot be opened or the corpus cannot be read.
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "library.h"
#include "scenario.h"

namespace {

namespace fs = std::filesystem;
using orvi::compare::ScenarioPlaces;

/// Longer than any scenario of the corpus takes, even under the sanitizers.
constexpr unsigned kTimeLimitSeconds = 300;

struct Job {
    std::string scenario;
    ScenarioPlaces places;
};

/// The scenarios run in OUT/../work, the same folder in every run, since the library writes paths also where
/// they cannot be told from other text (in Base64, and as lengths). When they are done, it becomes OUT/work.
fs::path MakeWorkFolder(const fs::path& out) {
    fs::path work = out.parent_path() / "work";
    fs::remove_all(work);
    fs::remove_all(out / "work");
    fs::create_directories(work);
    return work;
}

std::vector<Job> ReadCorpus(const fs::path& corpus, const fs::path& out, const fs::path& work) {
    std::ifstream list(corpus / "projects.txt");
    if (!list) {
        throw std::runtime_error("cannot read " + (corpus / "projects.txt").string());
    }
    std::vector<Job> jobs;
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        std::string project;
        std::string file;
        fields >> project >> file;
        for (std::string scenario; fields >> scenario;) {
            jobs.push_back({scenario,
                            {corpus / project, file, work / project / scenario,
                             out / "records" / project / (scenario + ".txt")}});
        }
    }
    return jobs;
}

[[noreturn]] void RunChild(const fs::path& library, const Job& job) {
    alarm(kTimeLimitSeconds);
    try {
        const orvi::compare::Library opened(library);
        orvi::compare::RunScenario(opened, job.scenario, job.places);
        std::cout.flush();
        _exit(0);
    } catch (const std::exception& error) {
        std::ofstream(job.places.record, std::ios::app) << "\n## The scenario failed: " << error.what() << '\n';
        _exit(2);
    }
}

/// Notes in the record how a scenario ended, unless it ended well.
void NoteEnd(const Job& job, int status) {
    std::string end;
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        end = signal == SIGALRM
                  ? "it took more than " + std::to_string(kTimeLimitSeconds) + " s"
                  : "it ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    } else if (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 2) {
        end = "it ended with exit code " + std::to_string(WEXITSTATUS(status));
    }
    if (!end.empty()) {
        std::ofstream(job.places.record, std::ios::app) << "\n## The scenario stopped: " << end << '\n';
    }
}

/// Opens the library in a child, so that this process never runs its code.
void CheckLibrary(const fs::path& library) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            const orvi::compare::Library opened(library);
            _exit(opened.MakeManager() ? 0 : 1);
        } catch (const std::exception& error) {
            std::cerr << "orvi-compare-run: " << error.what() << '\n';
            _exit(1);
        }
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("cannot use the library " + library.string());
    }
}

void RunAll(const fs::path& library, const std::vector<Job>& jobs, unsigned parallel) {
    using Clock = std::chrono::steady_clock;
    std::map<pid_t, std::pair<const Job*, Clock::time_point>> running;
    const auto reap = [&] {
        int status = 0;
        const pid_t done = wait(&status);
        if (done > 0) {
            const auto& [job, started] = running.at(done);
            NoteEnd(*job, status);
            if (const auto took = Clock::now() - started; took > std::chrono::seconds(2)) {
                std::cerr << job->places.record.parent_path().filename().string() << ' ' << job->scenario
                          << " took " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                          << " ms\n";
            }
            running.erase(done);
        }
    };
    for (const Job& job : jobs) {
        while (running.size() >= parallel) {
            reap();
        }
        fs::remove_all(job.places.work);
        fs::create_directories(job.places.work);
        fs::create_directories(job.places.record.parent_path());
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot start a process");
        }
        if (child == 0) {
            RunChild(library, job);
        }
        running.emplace(child, std::pair(&job, Clock::now()));
    }
    while (!running.empty()) {
        reap();
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4 && argc != 5) {
            throw std::runtime_error("usage: orvi-compare-run LIBRARY CORPUS OUT [JOBS]");
        }
        const fs::path library = fs::absolute(argv[1]);
        const fs::path out = fs::weakly_canonical(fs::absolute(argv[3]));
        const fs::path work = MakeWorkFolder(out);
        const std::vector<Job> jobs = ReadCorpus(fs::absolute(argv[2]), out, work);
        const unsigned parallel = argc == 5 ? static_cast<unsigned>(std::stoul(argv[4])) : 8;
        CheckLibrary(library);
        fs::remove_all(out / "records");
        RunAll(library, jobs, parallel == 0 ? 1 : parallel);
        fs::rename(work, out / "work");
        std::cout << jobs.size() << " scenarios run\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "orvi-compare-run: " << error.what() << '\n';
        return 1;
    }
}
