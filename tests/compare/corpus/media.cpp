/*
 * Builds the Windows path that projects store for a medium: "stills/sky.jpg" becomes
 * D:\media\stills\sky.jpg.
 */
#include <algorithm>

#include "base/unicode.h"
#include "corpus/corpus.h"

namespace orvi::compare {

Text StoredMedium(std::string_view relative) {
    Text path = u"D:\\media\\" + FromUtf8(relative);
    std::ranges::replace(path, u'/', u'\\');
    return path;
}

}  // namespace orvi::compare
