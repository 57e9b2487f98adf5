/*
 * Packs what the program tells or asks the host into the callback's code and two pointers. The
 * public senders all end in Call, which answers 0 when there is no callback. The user data travels
 * as the third argument where that is free, and inside the structure sent in most other cases.
 */
#include "host/host_link.h"

#include <algorithm>
#include <bit>

namespace orvi {
namespace {

void* AsParam(std::uint32_t number) {
    // The number itself becomes the pointer's value; it is widened first because bit_cast needs
    // equal sizes. The host must not dereference it.
    return std::bit_cast<void*>(std::uintptr_t{number});
}

}  // namespace

void HostLink::SetCallback(ORVI_HOST_CALLBACK callback, void* userData) {
    m_callback = callback;
    m_userData = userData;
}

std::uint32_t HostLink::CallHost(HostCallbackCode code, void* param) const {
    return Call(code, param, m_userData);
}

std::uint32_t HostLink::SendNumber(HostCallbackCode code, std::uint32_t number) const {
    return CallHost(code, AsParam(number));
}

std::uint32_t HostLink::SendText(HostCallbackCode code, TextView text) const {
    Text copy(text);
    // A short text is padded with zeros up to kFieldSize, so the host can use the buffer as a
    // fixed field. A longer text is not cut. The buffer is gone once this returns.
    copy.resize(std::max(copy.size(), kFieldSize));
    return CallHost(code, copy.data());
}

std::uint32_t HostLink::SendMediaEntry(HostCallbackCode code, std::uint32_t number,
                                       ORVI_MEDIA_ENTRY& entry) const {
    entry.pUserData = m_userData;
    return Call(code, AsParam(number), &entry);
}

std::uint32_t HostLink::ReportToHost(HostNoticeKind kind, TextView text) const {
    // Checked here because Call would answer 0, and a notice without a callback must answer 1.
    if (!HasCallback()) {
        return 1;
    }
    HostNotice notice{.dwKind = kind};
    WriteField(notice.szText, text);
    return CallHost(HostCallback_Notice, &notice);
}

bool HostLink::ConfirmFile(TextView path, const MediaTypes& types) const {
    return !HasCallback() || SendFileQuery(1, path, types) != 0;
}

bool HostLink::AskForMissingFile(TextView path, const MediaTypes& types) const {
    // Without a callback the answer is 0, so a missing file is not looked for again.
    return SendFileQuery(0, path, types) != 0;
}

Text HostLink::ResolvePathWithHost(TextView text) const {
    Text path(text);
    // The host gets the address of the Text object, not of its characters, and may change it in
    // place. Otherwise the text comes back as it was.
    CallHost(HostCallback_MaskFile, &path);
    return path;
}

void HostLink::ReportRejectedClip(RejectedClip clip) const {
    CallHost(HostCallback_ClipRejected, &clip);
}

void HostLink::SendTemplateInfo(TextView alias, std::uint32_t count, std::uint32_t position) const {
    TemplateInfo info{.dwCount = count, .dwPosition = position, .pUserData = m_userData};
    WriteField(info.szAlias, alias);
    CallHost(HostCallback_TemplateInfo, &info);
}

void HostLink::SendImageCopied(TextView source, TextView copy) const {
    ImageCopyNotice notice{.pUserData = m_userData};
    WriteField(notice.szSource, source);
    WriteField(notice.szCopy, copy);
    Call(HostCallback_ImageCopied, &notice, nullptr);
}

void HostLink::SendProjectSaved() const {
    Call(HostCallback_ProjectSaved, nullptr, nullptr);
}

std::uint32_t HostLink::Call(HostCallbackCode code, void* param, void* third) const {
    return HasCallback() ? m_callback(code, param, third) : 0;
}

std::uint32_t HostLink::SendFileQuery(std::uint32_t present, TextView path, const MediaTypes& types) const {
    MediaFileQuery query{.types = types, .pUserData = m_userData};
    WriteField(query.szPath, path);
    return Call(HostCallback_LocateFile, AsParam(present), &query);
}

}  // namespace orvi
