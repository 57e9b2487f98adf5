// A packed project whose media are files of the project's folder named "orvi" and "ORVI:", which only begin
// like a fake-image URI.
#include "corpus/corpus.h"
#include "support/project_xml.h"
#include "support/sandbox.h"

namespace orvi::compare {

using namespace orvi::test;

CorpusProject PackedCorpusProject() {
    const std::string library = VideoObjectXml(0, u"orvi") + ImageObjectXml(1, u"ORVI:");
    const std::string clips = ClipXml("VIDEO", 0, 0, 2 * kSecond, R"( ID="0")") +
                              ClipXml("VIDEO", 1, 2 * kSecond, 3 * kSecond, R"( ID="1")");
    const ProjectXml project{.information = R"(PROJECT="Names" PACKPROJECT="TRUE")",
                             .library = library,
                             .tracks = TrackXml(kVideoTrack, clips)};
    return {.name = "packed-prefix-names",
            .file = "project.xml",
            .content = R"(<?xml version="1.0" encoding="UTF-8"?>)" + project.ToString(),
            .scenarios = kPackedScenarios,
            .files = {{"orvi", "orvi"}, {"ORVI:", ReadFixture("images/alpha.png")}}};
}

}  // namespace orvi::compare
