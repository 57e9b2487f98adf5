/*
 * Joins and splits indexed names: base "Key" and index 12 make "Key_12", from which KeyBaseOf
 * gives "Key" and KeyIndexOf gives 12.
 */
#include "timeline/key_name.h"

#include "base/number_text.h"

namespace orvi {

Name IndexedName(NamePool& names, TextView base, std::size_t index) {
    return names.Intern(Concat(base, u"_", DecimalText(index)));
}

TextView KeyBaseOf(TextView name) {
    const std::size_t underscore = name.rfind(u'_');
    // Without an underscore the position is npos, and substr then keeps the whole name.
    return underscore == 0 ? name : name.substr(0, underscore);
}

std::int32_t KeyIndexOf(TextView name) {
    const std::size_t underscore = name.rfind(u'_');
    return ParseInt(underscore == TextView::npos ? name : name.substr(underscore + 1));
}

}  // namespace orvi
