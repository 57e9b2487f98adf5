#pragma once

#include <cstdint>
#include <vector>

#include "base/name.h"
#include "base/text.h"
#include "orvi/records.h"
#include "project/media_library.h"
#include "project/old_timeline.h"
#include "project/timeline_ex.h"

namespace orvi {

/// The timelines of a project are all of one model, so one of the two lists is empty.
struct ORVI_TITLE {
    std::uint32_t m_nId = 0;
    FieldText m_szName;
    std::vector<ORVI_TIMELINE> m_oldTimelines;
    std::vector<ORVI_TIMELINE_EX> m_timelines;
};

/// What a load reads out of a document, and a save writes into one.
struct ORVI_PROJECT {
    NamePool m_names;  ///< keeps the names of the timelines' parameters
    MediaLibrary m_library;
    ORVI_PROJECT_INFO m_info;
    ORVI_TITLE m_title;

    /// Drops the library and the timelines; the information stays.
    void FreeProjectData() noexcept;
};

/// The creation date of a new project: that of the file last saved while it exists, else the time now.
Text CreateDateText(TextView projectFilePath);

}  // namespace orvi
