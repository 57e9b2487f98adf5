// orvi-host: the smallest real host. It links the stand-in engine and reaches the library through its exports.
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "commands.h"
#include "text.h"

namespace {

constexpr std::string_view kHelp = R"(Usage: orvi-host show PROJECT
       orvi-host resave IN OUT

  show     Loads a project and prints its information, its timelines and what the manager reported.
  resave   Loads IN and saves it as OUT in the current format. Writes nothing when media are missing
           or when a track or a clip would be lost.
  --help   Prints this text.
)";

// The sizes count the command itself, so "show" needs two arguments. A wrong number of them ends
// in the same error as an unknown command or none at all.
void Run(const std::vector<std::string_view>& arguments) {
    const std::string_view command = arguments.empty() ? "" : arguments.front();
    if (command == "--help" && arguments.size() == 1) {
        std::cout << kHelp;
    } else if (command == "show" && arguments.size() == 2) {
        orvi::example::Show(arguments[1], std::cout);
    } else if (command == "resave" && arguments.size() == 3) {
        orvi::example::Resave(arguments[1], arguments[2], std::cout);
    } else {
        throw std::runtime_error("expected 'show PROJECT' or 'resave IN OUT'; try --help");
    }
    // Output may still be buffered, and a full disk would show only when it is written. Flushing
    // here turns that into a failed run instead of a silent loss.
    if (!std::cout.flush()) {
        throw std::runtime_error("cannot write to standard output");
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program's name, so that the command comes first.
        Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        // The message may quote a path or an argument just as the user gave it, so it passes
        // through `Printable` first.
        std::cerr << "orvi-host: " << orvi::example::Printable(error.what()) << '\n';
        return 1;
    }
}
