// The way from the engine down to a new transition.
#include "standin/engine/engine.h"

namespace orvi::standin {

class Engine::TrackNode final : public Object<IKelvoTrackNode> {
public:
    TrackNode(Ref<Engine> engine, std::int32_t timeline, std::int32_t track)
        : m_engine(std::move(engine)), m_timeline(timeline), m_track(track) {}

    HRESULT CreateTransition(const ENGINE_TIME_RANGE* range, std::uint32_t flags, const GUID& iid,
                             void** transition, std::int32_t* position) override {
        *transition = nullptr;
        Track* track = m_engine->FindTrack(m_track, m_timeline);
        if (Calls().Fails("Track.CreateTransition", range->cnsStart, range->cnsStop, flags, *position) ||
            track == nullptr) {
            return E_FAIL;
        }
        return track->waitingTransitions.emplace_back(Make<Transition>(*range))
            ->QueryInterface(iid, transition);
    }

private:
    Ref<Engine> m_engine;
    std::int32_t m_timeline;
    std::int32_t m_track;
};

class Engine::TimelineNode final : public Object<IKelvoTimelineNode> {
public:
    TimelineNode(Ref<Engine> engine, std::int32_t timeline)
        : m_engine(std::move(engine)), m_timeline(timeline) {}

    HRESULT GetTrackNode(std::int32_t track, IKelvoTrackNode** node) override {
        *node = nullptr;
        if (Calls().Fails("Timeline.GetTrackNode", track) ||
            m_engine->FindTrack(track, m_timeline) == nullptr) {
            return E_FAIL;
        }
        *node = Make<TrackNode>(m_engine, m_timeline, track).Detach();
        return S_OK;
    }

private:
    Ref<Engine> m_engine;
    std::int32_t m_timeline;
};

HRESULT Engine::GetTimelineNode(IKelvoTimelineNode** node) {
    *node = nullptr;
    if (Calls().Fails("Model.GetTimelineNode")) {
        return E_FAIL;
    }
    *node = Make<TimelineNode>(Ref<Engine>::Share(this), currentTimeline).Detach();
    return S_OK;
}

}  // namespace orvi::standin
