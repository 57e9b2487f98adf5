/*
 * Moves a pending time-code title into the record of the main video clip that starts at the same
 * time. The plain settings go through a key table into the user data. The script is opened in the
 * template host, and the data buffer of its first object ends up in the video record.
 */
#include "legacy/build/timecode_title.h"

#include "base/saturating.h"
#include "base/scope_exit.h"
#include "engine/user_data/key_rules.h"
#include "legacy/build/template_params.h"
#include "media/scripts/module_data.h"

namespace orvi {
namespace {

using Data = VideoUserData;

/// "high/low".
void ReadFileTime(Data& userData, const KeyInput& input) {
    // "12/34" gives 12 and 34. The first call gets the whole text and relies on the parser to stop
    // at the slash; without a slash the low half keeps its value.
    const TextView text = input.Value();
    userData.dwTimeCodeFileTimeHigh = ParseUInt(text);
    if (const std::size_t slash = text.find(u'/'); slash != TextView::npos) {
        userData.dwTimeCodeFileTimeLow = ParseUInt(text.substr(slash + 1));
    }
}

// Two keys fill szTimeCodeRemark, so the remark is found under either name.
constexpr Key<Data> kRows[] = {
    {u"TIMECODE_FILETIME", ReadFileTime},
    {u"TIMECODE_REMARK", Field<&Data::szTimeCodeRemark>()},
    {u"TEMPLATE_ALIAS", Field<&Data::szTimeCodeRemark>()},
    {u"TIMECODE_APPLYDATECODE", Flag<&Data::bApplyDateCode>()},
    {u"TIMECODE_APPLYTIMECODE", Flag<&Data::bApplyTimeCode>()},
    {u"TIMECODE_APPLYREMARK", Flag<&Data::bApplyRemark>()},
    {u"TIMECODE_REMARKORDER", Field<&Data::dwRemarkOrder>()},
    {u"TIMECODE_POSITION", Field<&Data::dwPositionCombination>()},
    {u"TIMECODE_DATEFORMAT_INDEX", Field<&Data::dwDateFormatIndex>()},
    {u"TIMECODE_TIMEFORMAT_INDEX", Field<&Data::dwTimeFormatIndex>()},
    {u"TIMECODE_TEXT", Field<&Data::szTimeCodeText>()},
    {u"TIMECODE_SHOWTEXTINWHOLECLIP", Flag<&Data::bShowTimeCodeText>()},
};
constexpr KeyTable<Data> kKeys(kRows);

/// A video record takes not the script, but the data of its first object.
std::optional<Bytes> ReadScriptData(SiblingModules& modules, ByteView script) {
    TemplateHost* host = modules.EnsureTemplateHost();
    if (host == nullptr || host->LoadScript(TerminatedScript(script).c_str(), 0) != S_OK) {
        return std::nullopt;
    }
    // Set up only after a successful load, so each return below closes the script. The buffer is
    // read before that happens, while the object still belongs to an open script.
    const ScopeExit closing([host] { host->CloseScript(); });
    TemplateObjectKind kind{};
    TemplateObject* object = nullptr;
    if (Failed(host->GetObject(0, &kind, &object)) || object == nullptr || kind != TemplateObjectKind::Data) {
        return std::nullopt;
    }
    return ReadModuleBuffer(
        [object](void* data, std::uint32_t* size) { return object->GetDataBuffer(data, size); });
}

void SetScript(OldBuild& build, VideoRecord& video, const ORVI_PARAM& param) {
    Bytes script = ScriptOf(build, param);
    RelinkScript(build, script);
    // When the host, the script or its first object can't be had, the script fields of the record
    // stay as they were.
    if (const std::optional<Bytes> data = ReadScriptData(build.Media().modules, script)) {
        video.Video().pScriptBuffer = video.record.Arena().CopyBytes(*data);
        video.Video().dwScriptBufferSize = static_cast<std::uint32_t>(data->size());
    }
}

}  // namespace

void ApplyTimecodeTitle(OldBuild& build, VideoRecord& video) {
    // Taking the title also marks it as used; those still untaken at the end are reported to the
    // host as not built.
    const ORVI_EFFECT* title = build.titleEffects.Take(video.clip.m_cnsStart);
    if (title == nullptr) {
        return;
    }
    kKeys.ReadParams(video.userData, title->m_params, video.record.Arena());
    // The table sees only the user data and the arena, so the two parameters that need the build
    // or the title's times are handled here.
    for (const ORVI_PARAM& param : title->m_params) {
        if (param.m_szName == kScriptParam) {
            SetScript(build, video, param);
        } else if (param.m_szName == u"TEMPLATE_OUTPOINT") {
            // Whatever the stored points say, the script plays from 0 for as long as the title lasts.
            video.Video().cnsScriptEnd = SaturatingSubtract(title->m_cnsStop, title->m_cnsStart);
        }
    }
}

}  // namespace orvi
