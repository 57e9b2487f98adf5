#pragma once

#include <cstdint>
#include <optional>

#include "base/scope_exit.h"
#include "base/text.h"
#include "host/host_link.h"
#include "media/media_source.h"

namespace orvi {

/// What the host is told about a missing file that is no medium of the library.
inline constexpr MediaTypes kLooseFileTypes{MediaKind_Image, 2, 0, 2};

/// Questions to the host about files, and the answers that it gives from inside its callback.
class Relinker {
public:
    struct LocateAnswer {
        bool lookAgain = false;  ///< the callback answered non-zero
        Text path;               ///< what the host passed meanwhile, if anything
        bool skipped = false;    ///< the host answered skip, skip-all or abort
    };

    explicit Relinker(const HostLink& host) : m_host(host) {}

    /// An answer means more while the library is being checked than later.
    void AnswerLocateRequest(std::uint32_t action, TextView path, bool checkingLibrary);
    void SetRelinkedPath(TextView path) { m_relinkedPath = path; }

    bool IsAborted() const { return m_aborted; }
    bool SkipsMissing() const { return m_skipMissing; }

    /// False once the host has had enough of questions about missing files.
    bool TakesQuestions() const { return !m_skipMissing && !m_aborted; }

    /// The host's answers go to `source` until the scope ends.
    ScopedValue<ORVI_MEDIA_SOURCE*> AskingAbout(ORVI_MEDIA_SOURCE& source) { return {m_pending, &source}; }

    /// Asks once where a file is.
    LocateAnswer AskWhereFileIs(TextView path, const MediaTypes& types = kLooseFileTypes);

    /// Asks until the host names a file that exists or gives up, also by skipping it; the path that it passed
    /// last.
    Text LocateMissingFile(TextView path);

    /// Hands a file over with a relink question. Nothing when the host declines; else the new path, which is
    /// empty when it gave none.
    std::optional<Text> AskToRelink(HostCallbackCode code, TextView path);

    /// As `AskToRelink`, with the bare file name in place of an empty answer.
    std::optional<Text> RelinkOrFileName(HostCallbackCode code, TextView path);

    /// Hands a file over with `HostCallback_RelinkFile`; the new path, if the host names one.
    std::optional<Text> HandOver(TextView path);

    /// Tells the host which sub-folder the following files belong in.
    void EnterCollectFolder(TextView subFolder) const;
    void LeaveCollectFolder() const;

    /// Clears the two flags.
    void Reset() noexcept;

private:
    const HostLink& m_host;
    ORVI_MEDIA_SOURCE* m_pending = nullptr;
    Text m_relinkedPath;
    bool m_skipped = false;  // The last answer gave the file up.
    bool m_aborted = false;
    bool m_skipMissing = false;
};

}  // namespace orvi
