#include "manager/replay.h"

#include <cstddef>
#include <vector>

namespace orvi {
namespace {

// Each point goes as a copy, since the host gets a pointer that it can write through. The list is walked by
// place, as far as it reached at the start, since a host that adds or clears points meanwhile moves it.
template <class Point>
void SendPoints(const HostLink& host, HostCallbackCode code, const std::vector<Point>& points,
                std::uint32_t* progress) {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count && i < points.size(); ++i) {
        Point copy = points[i];
        host.CallHost(code, &copy);
        if (progress != nullptr) {
            ++*progress;
        }
    }
}

void OfferInfoBuffer(const HostLink& host, HostData& data, std::uint32_t timeline, InfoBufferKind kind) {
    if (!host.HasCallback() || data.InfoBuffer(kind).empty()) {
        return;
    }
    data.SelectInfoBuffer(kind);
    InfoBufferNotice notice{timeline, kind};
    if (host.CallHost(HostCallback_InfoBuffer, &notice) == 0) {
        host.SendNumber(HostCallback_InfoBufferRefused, kind);
    }
}

}  // namespace

void ReplayPoints(const HostLink& host, const HostData& data, std::uint32_t* progress) {
    SendPoints(host, HostCallback_ChapterPoint, data.m_chapterPoints, progress);
    SendPoints(host, HostCallback_PlaylistPoint, data.m_playlistPoints, progress);
}

void ReplayTrackBuffers(const HostLink& host, HostData& data, std::uint32_t timeline) {
    OfferInfoBuffer(host, data, timeline, InfoBuffer_Track);
    OfferInfoBuffer(host, data, timeline, InfoBuffer_GroupLink);
}

void ReplayMarkerBuffers(const HostLink& host, HostData& data, std::uint32_t timeline) {
    OfferInfoBuffer(host, data, timeline, InfoBuffer_RulerMarker);
    OfferInfoBuffer(host, data, timeline, InfoBuffer_MarkerGroup);
}

}  // namespace orvi
