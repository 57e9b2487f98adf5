// Titles, particles and time codes are stored as effects, whose parameters hold a template script.
#pragma once

#include <cstddef>

#include "engine/clip_insertion.h"
#include "engine/engine_clip_info.h"
#include "legacy/build/old_build.h"
#include "orvi/engine/user_data.h"

namespace orvi {

inline constexpr TextView kScriptParam = u"TEMPLATE_BUFFER";

/// The script that such a parameter holds: in hexadecimal before version 500, as its text since.
Bytes ScriptOf(const OldBuild& build, const ORVI_PARAM& param);

/// Moves the files of a script to the base folder in a packed project, and otherwise asks for those that are
/// missing. False when the script stays as it is.
bool RelinkScript(OldBuild& build, Bytes& script);

/// The names under which a kind of template stores its two identifiers.
struct TemplateIdParams {
    TextView id;
    TextView parentId;
};

/// Gives the template record of a title or a particle its script, and `userData` its thumbnail progress, alias
/// and identifiers.
void ReadTemplateParams(OldBuild& build, const ORVI_EFFECT& effect, const TemplateIdParams& idParams,
                        CEngineClipInfo& record, TemplateUserData& userData);

/// Announces the record of a title or a particle as one of `count`, and inserts it to play from its beginning.
/// Announces nothing for a negative track, where the record stays out. True when the record went in.
bool InsertTemplateEffect(OldBuild& build, const ORVI_EFFECT& effect, CEngineClipInfo& record,
                          const ClipPlace& place, TextView alias, std::size_t count, const InsertSteps& steps);

/// A template without a parent is its own.
template <class UserData>
void CompleteParentTemplateId(UserData& userData) {
    if (ReadField(userData.szQyParentTemplateId).empty()) {
        WriteField(userData.szQyParentTemplateId, ReadField(userData.szQyTemplateId));
    }
}

}  // namespace orvi
