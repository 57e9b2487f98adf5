// orvi-make-work CLIPS FOLDER: writes an everyday project and its media, and prints the project's path.
#include <exception>
#include <iostream>
#include <string>

#include "work.h"

int main(int argc, char** argv) {
    using namespace orvi::bench;
    if (argc != 3) {
        std::cerr << "Usage: orvi-make-work CLIPS FOLDER\n";
        return 1;
    }
    try {
        const std::filesystem::path folder = std::filesystem::absolute(argv[2]);
        std::cout << MakeWork(Shape::Everyday, std::stoi(argv[1]), folder).string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "orvi-make-work: " << error.what() << '\n';
        return 1;
    }
}
