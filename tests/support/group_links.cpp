/*
 * Turns sets of linked clips into a GROUPLINKINFO element, and reads positions back from the
 * buffer that a load reports. On the way in, the XML is widened and then coded as Base64. On the
 * way out, the wide text is narrowed to UTF-8 and queried through SavedXml.
 */
#include "support/group_links.h"

#include "base/base64.h"
#include "base/bytes.h"
#include "base/unicode.h"

namespace orvi::test {

std::string GroupLinkInfoXml(std::initializer_list<std::vector<LinkedClip>> links) {
    std::string linkObjects;
    for (const std::vector<LinkedClip>& link : links) {
        std::string objects;
        for (const LinkedClip& clip : link) {
            objects += ElementXml(
                "Object", AttributeXml("TrackIndex", clip.track) + AttributeXml("ObjectIndex", clip.position));
        }
        linkObjects += ElementXml("LinkObject", "", objects);
    }
    Bytes list =
        TextToBytes(FromUtf8(ElementXml("RelationList", "", ElementXml("LinkObjectList", "", linkObjects))));
    // TextToBytes ends the text with a zero char16_t. It is cut before the size is taken, so n
    // code units give a size of 2n.
    list.resize(list.size() - sizeof(char16_t));
    return ElementXml("GROUPLINKINFO",
                      AttributeXml("GROUPLINKINFOBUFFERSIZE", static_cast<std::int64_t>(list.size())) +
                          AttributeXml("GROUPLINKINFOBUFFER", Base64Encode(list)));
}

std::vector<std::string> LinkedPositions(const HostReports& reports) {
    const auto buffer = reports.infoBuffers.find(InfoBuffer_GroupLink);
    // A missing buffer gives the same empty result as a list without links.
    if (buffer == reports.infoBuffers.end()) {
        return {};
    }
    // Skipping what precedes RelationList makes it the root that the path starts from. Without
    // that element, find gives npos and substr throws std::out_of_range.
    const Text text = BytesToText(ViewOf(buffer->second.data(), buffer->second.size()));
    return SavedXml(ToUtf8(text.substr(text.find(u"<RelationList"))))
        .Values("LinkObjectList/LinkObject/Object/@ObjectIndex");
}

}  // namespace orvi::test
