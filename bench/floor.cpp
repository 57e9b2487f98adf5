// orvi-floor IN OUT: parses a file with pugixml and writes it back durably.
#include <cstdio>

#include "bare_xml.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: orvi-floor IN OUT\n", stderr);
        return 1;
    }
    pugi::xml_document document;
    if (!document.load_file(argv[1]) || !orvi::bench::WriteDurably(document, argv[2])) {
        std::fprintf(stderr, "orvi-floor: cannot copy %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
