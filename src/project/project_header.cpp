/*
 * Loads a whole project text as XML to pull out two attributes; when the text does not load, the
 * three slots keep what the caller put there.
 */
#include "project/project_header.h"

#include "base/number_text.h"
#include "project/elements/information_xml.h"
#include "project/elements/project_xml.h"
#include "xml/document.h"

namespace orvi {

HRESULT PeekProjectHeader(TextView text, std::span<std::uint32_t, 3> header) {
    constexpr std::int32_t kMinorVersions = 100;

    CXMLDocument document;
    if (Failed(document.LoadXml(text))) {
        return E_INVALIDARG;
    }
    document.SelectAttributes(document.SelectSingleNode(kProjectElement));
    const std::int32_t version = ParseInt(document.GetAttribute(kVersionAttribute).value_or(Text()));
    // Integer division drops the minor part: "0800" parses to 800 and stores 8.
    header[0] = static_cast<std::uint32_t>(version / kMinorVersions);

    document.SelectAttributes(document.SelectSingleNode("PROJECT/INFORMATION"));
    ScanAspectRatio(document.GetTextAttributeA("ASPECTRATIO").value_or(""), header[1], header[2]);
    return S_OK;
}

}  // namespace orvi
