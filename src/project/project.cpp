/*
 * Empties a project's data for reuse and formats the creation date of a project file.
 */
#include "project/project.h"

#include <optional>

#include "base/format.h"
#include "platform/clock.h"

namespace orvi {

void ORVI_PROJECT::FreeProjectData() noexcept {
    m_library = MediaLibrary();
    m_title.m_oldTimelines.clear();
    m_title.m_timelines.clear();
    m_names = NamePool();
}

Text CreateDateText(TextView projectFilePath) {
    const std::optional<LocalTime> created = FileCreationTime(CutText(projectFilePath));
    const LocalTime time = created ? *created : LocalTimeNow();
    // A width of 2 without a zero pads with blanks: 7 March 2021 begins "2021/ 3/ 7".
    return Format(u"{}/{:2}/{:2} {:2}:{:2}:{:2}", time.year, time.month, time.day, time.hour, time.minute,
                  time.second);
}

}  // namespace orvi
