#pragma once

#include <cstdint>

#include "base/text.h"
#include "orvi/callback.h"

namespace orvi {

/// The host's callback. Without one nothing is sent, and the answer is 0 unless a sender says otherwise.
class HostLink {
public:
    void SetCallback(ORVI_HOST_CALLBACK callback, void* userData);
    bool HasCallback() const { return m_callback != nullptr; }

    std::uint32_t CallHost(HostCallbackCode code, void* param = nullptr) const;

    /// For the codes whose parameter is a number.
    std::uint32_t SendNumber(HostCallbackCode code, std::uint32_t number) const;

    /// For the codes whose parameter is a text. The host gets a copy, at least as large as a fixed field.
    std::uint32_t SendText(HostCallbackCode code, TextView text) const;

    /// For the codes that carry a media entry, which gets the user data here.
    std::uint32_t SendMediaEntry(HostCallbackCode code, std::uint32_t number, ORVI_MEDIA_ENTRY& entry) const;

    /// Sends a notice; the answer is 1 without a callback.
    std::uint32_t ReportToHost(HostNoticeKind kind, TextView text) const;

    /// Asks whether a clip may use a file that is there; true without a callback.
    bool ConfirmFile(TextView path, const MediaTypes& types) const;

    /// Asks where a missing file is; true when the host wants it looked for again.
    bool AskForMissingFile(TextView path, const MediaTypes& types) const;

    /// Lets the host turn the name of a transition's mask into its path.
    Text ResolvePathWithHost(TextView text) const;

    /// Tells the host where a clip stood that did not reach the engine.
    void ReportRejectedClip(RejectedClip clip) const;
    void SendTemplateInfo(TextView alias, std::uint32_t count, std::uint32_t position) const;
    void SendImageCopied(TextView source, TextView copy) const;
    void SendProjectSaved() const;

private:
    std::uint32_t Call(HostCallbackCode code, void* param, void* third) const;
    std::uint32_t SendFileQuery(std::uint32_t present, TextView path, const MediaTypes& types) const;

    ORVI_HOST_CALLBACK m_callback = nullptr;
    void* m_userData = nullptr;
};

}  // namespace orvi
