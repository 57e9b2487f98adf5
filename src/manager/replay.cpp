#include "manager/replay.h"

#include <vector>

namespace orvi {
namespace {

// Each point goes as a copy, since the host gets a pointer that it can write through.
template <class Point>
void SendPoints(const HostLink& host, HostCallbackCode code, const std::vector<Point>& points,
                std::uint32_t* progress) {
    for (const Point& point : points) {
        Point copy = point;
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
