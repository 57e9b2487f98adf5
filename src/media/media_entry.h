// A media source in the form that the host sees.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "host/host_link.h"
#include "media/media_source.h"
#include "orvi/records.h"

namespace orvi {

ORVI_MEDIA_SOURCE SourceFromEntry(const ORVI_MEDIA_ENTRY& entry);

/// An entry with the type, the ask flag, the path and the display name of a record.
ORVI_MEDIA_ENTRY EntryNaming(const ORVI_MEDIA_SOURCE& source);

/// The same, and the stereo mode and the media types.
ORVI_MEDIA_ENTRY EntryDescribing(const ORVI_MEDIA_SOURCE& source);

/// Sends all of a record, its sub-folder names and scenes included. True when the host wants it probed.
bool ReportMediaSource(const HostLink& host, const ORVI_MEDIA_SOURCE& source);

void ReportExtraMedia(const HostLink& host, TextView name);

}  // namespace orvi
