#include "media/free_name.h"

#include "base/number_text.h"
#include "platform/file_system.h"

namespace orvi {

bool IsPathTaken(TextView path) {
    return PathExists(path) || IsLink(path);
}

Text FirstFreeName(TextView stem, TextView extension, Numbering numbering,
                   const std::function<bool(TextView)>& isTaken) {
    const bool spaced = numbering == Numbering::SpacedFromOne;
    Text name = Concat(stem, extension);
    for (std::uint64_t number = spaced ? 1 : 0; isTaken(name); ++number) {
        name = Concat(stem, spaced ? u" (" : u"(", DecimalText(number), u")", extension);
    }
    return name;
}

}  // namespace orvi
