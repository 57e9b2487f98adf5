/*
 * Clears the state between projects and keeps the counts behind the load percentage.
 */
#include "project/project_state.h"

namespace orvi {

std::uint32_t LoadCounters::GetLoadProgress() const {
    constexpr std::uint32_t kComplete = 100;
    const std::uint32_t total = chapterPoints + clips;
    // With 3 clips and 1 point read, a progress of 2 gives 50. Nothing read counts as complete,
    // which also avoids dividing by zero.
    return total != 0 ? progress * kComplete / total : kComplete;
}

void ProjectState::Reset() noexcept {
    traits.ForgetPackedDocument();
    project = ORVI_PROJECT();
    hostData.Clear();
    counters = LoadCounters();
    usedMedia = UsedMediaList();
    registeredLayout = true;
    registries.clear();
    leftOutClips.clear();
    document.reset();
    budget = LoadBudget();
}

void ProjectState::NoteClipRead(std::uint32_t idRef) {
    // Counted even when the library has no path for the ID.
    ++counters.clips;
    if (const std::optional<TextView> path = project.m_library.GetMediaPathById(idRef)) {
        usedMedia.Add(*path);
    }
}

}  // namespace orvi
