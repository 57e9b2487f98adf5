// The engine tracks of a project older than version 800. All of this works on the selected timeline.
#pragma once

#include <cstdint>

#include "legacy/track_slots.h"

namespace orvi {

struct BuildContext;
struct IKelvoEditEngine;

/// Adds the twenty tracks that every project older than version 600 gets, whatever its file holds. It needs no
/// registry, and notes in the project's traits that it ran.
TrackSlotTable CreateLegacyTrackLayout(BuildContext& context);

/// Adds the tracks of a registry in the order of their IDs, and gives each its place among them as its engine
/// index.
void AddRegisteredTracks(BuildContext& context, TrackRegistry& registry);

/// Adds the tracks that a further timeline of a project older than version 600 stores. The builders take each
/// at the place among the twenty that its ID names, so it goes there, and a place before the last of them that
/// holds no stored track gets the layout's own. An ID past the twenty gets no track.
void AddStoredFixedTracks(BuildContext& context, TrackRegistry& registry);

/// Once the first timeline is built: puts its tracks into today's order and removes the spare ones. The slots
/// no longer hold for that timeline afterwards.
void FixLegacyTracks(BuildContext& context, TrackSlotTable& slots);

}  // namespace orvi
