#include "media/search/collect_folder.h"

#include "media/free_name.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {

CollectFolder::CollectFolder(TextView path) : m_path(WithTrailingSeparator(SpelledAsOnDisk(path))) {}

Text CollectFolder::MakeUniqueDestination(TextView relativeKey) {
    if (m_path.empty()) {
        return Text(relativeKey);
    }
    const TextView firstName = relativeKey.substr(0, relativeKey.find(u'\\'));
    auto destination = m_destinations.find(firstName);
    if (destination == m_destinations.end()) {
        const auto isTaken = [this](TextView path) { return m_reserved.contains(path) || IsPathTaken(path); };
        const Text folder = FirstFreeName(ConcatPath(m_path, firstName), {}, Numbering::SpacedFromOne, isTaken);
        m_reserved.insert(folder);
        destination = m_destinations.emplace(firstName, folder).first;
    }
    return ConcatPath(destination->second, relativeKey.substr(firstName.size()));
}

}  // namespace orvi
