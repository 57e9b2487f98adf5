/*
 * Puts questions about files to the host and gathers replies that arrive while the question is
 * still running. AskingAbout sets the source that AnswerLocateRequest fills, and a relink reply
 * waits in m_relinkedPath until AskToRelink takes it. The abort and skip-all flags outlast a
 * question and hold until Reset.
 */
#include "media/relinker.h"

#include <utility>

#include "platform/file_system.h"
#include "platform/path.h"

namespace orvi {
namespace {

// Skip-all and abort leave the source untouched here; they act through the relinker's flags.
void AnswerInLibraryCheck(ORVI_MEDIA_SOURCE& source, std::uint32_t action, TextView path) {
    if (action == Locate_UsePath) {
        source.m_szPath = path;
        source.m_bLocated = source.m_bAsk = source.m_bExists = source.m_bProbed = true;
    } else if (action == Locate_Skip) {
        source.m_szPath.clear();
        source.m_bLocated = true;
        source.m_bAsk = false;
    }
}

void AnswerInBuild(ORVI_MEDIA_SOURCE& source, std::uint32_t action, TextView path) {
    if (action == Locate_UsePath) {
        source.m_szPath = path;
    } else if (action == Locate_Skip || action == Locate_SkipAll) {
        source.m_szPath.clear();
        source.m_bProbed = false;
    }
}

}  // namespace

void Relinker::AnswerLocateRequest(std::uint32_t action, TextView path, bool checkingLibrary) {
    if (action > Locate_Abort) {
        return;
    }
    // Set before the check for a pending source, so the answer counts even when no source is
    // waiting for it.
    m_skipped = action != Locate_UsePath;
    m_skipMissing |= action == Locate_SkipAll;
    m_aborted |= action == Locate_Abort;
    if (m_pending == nullptr) {
        return;
    }
    if (checkingLibrary) {
        AnswerInLibraryCheck(*m_pending, action, path);
    } else {
        AnswerInBuild(*m_pending, action, path);
    }
}

Relinker::LocateAnswer Relinker::AskWhereFileIs(TextView path, const MediaTypes& types) {
    ORVI_MEDIA_SOURCE answer;
    const auto asking = AskingAbout(answer);
    // The host may return without answering, and then the previous file's skip must not be read as
    // this one's.
    m_skipped = false;
    const bool lookAgain = m_host.AskForMissingFile(path, types);
    return {lookAgain, answer.m_szPath.str(), m_skipped};
}

Text Relinker::LocateMissingFile(TextView path) {
    while (true) {
        LocateAnswer answer = AskWhereFileIs(path);
        // A named path that does not exist brings the question up again as long as the callback
        // returns non-zero and the file is not skipped.
        if (!answer.lookAgain || answer.skipped || PathExists(answer.path)) {
            return std::move(answer.path);
        }
    }
}

std::optional<Text> Relinker::AskToRelink(HostCallbackCode code, TextView path) {
    if (m_host.SendText(code, path) == 0) {
        return std::nullopt;
    }
    // Taking the path out empties the member, so a later file accepted without a path does not
    // inherit this one.
    return std::exchange(m_relinkedPath, {});
}

std::optional<Text> Relinker::RelinkOrFileName(HostCallbackCode code, TextView path) {
    std::optional<Text> relinked = AskToRelink(code, path);
    if (relinked && relinked->empty()) {
        relinked = FileNameOf(path);
    }
    return relinked;
}

std::optional<Text> Relinker::HandOver(TextView path) {
    std::optional<Text> relinked = AskToRelink(HostCallback_RelinkFile, path);
    if (relinked && relinked->empty()) {
        relinked.reset();
    }
    return relinked;
}

void Relinker::EnterCollectFolder(TextView subFolder) const {
    if (!subFolder.empty()) {
        m_host.SendText(HostCallback_CollectFolder, subFolder);
    }
}

void Relinker::LeaveCollectFolder() const {
    m_host.CallHost(HostCallback_CollectFolder);
}

void Relinker::Reset() noexcept {
    m_aborted = false;
    m_skipMissing = false;
}

}  // namespace orvi
