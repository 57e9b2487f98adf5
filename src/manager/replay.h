// After a load, the host gets back what it stored with the project.
#pragma once

#include <cstdint>

#include "host/host_link.h"
#include "project/host_data.h"

namespace orvi {

/// Sends the chapter points, then the playlist points. Each counts as a step of `progress` unless that is null.
void ReplayPoints(const HostLink& host, const HostData& data, std::uint32_t* progress = nullptr);

/// Offers the track and group-link buffers of a project that went into an engine timeline.
void ReplayTrackBuffers(const HostLink& host, HostData& data, std::uint32_t timeline);

/// Offers the two marker buffers.
void ReplayMarkerBuffers(const HostLink& host, HostData& data, std::uint32_t timeline);

}  // namespace orvi
