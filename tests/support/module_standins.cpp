/*
 * Steers separately loaded modules through files and environment variables of the sandbox instead
 * of calling them. Settings gather in one text that is published whole after every change, and the
 * journal is a file that is read afresh for each query. Classes are registered as files that name
 * a module beside the executable. The sandbox is held by reference, so it must outlive the object.
 */
#include "support/module_standins.h"

#include <cstring>
#include <sstream>

#include "base/guid.h"
#include "base/hex.h"
#include "base/unicode.h"
#include "orvi/modules/frame_filter.h"
#include "orvi/modules/image_coder.h"
#include "orvi/modules/stereo_converter.h"
#include "platform/folders.h"
#include "platform/path.h"

namespace orvi::test {
namespace {

constexpr char kJournalFile[] = "modules.journal";
constexpr char kSettingsVariable[] = "ORVI_STANDIN_SETTINGS";

Text BesideExecutable(TextView relative) {
    return JoinPath(ExecutableFolder(), relative);
}

// The view points into the record and owns nothing, so the record must live until the bytes have
// been used.
template <class Record>
std::string_view BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof(record)};
}

}  // namespace

Text Script(std::initializer_list<TextView> lines) {
    Text script;
    for (const TextView& line : lines) {
        // The first line is known by its address, which works only because the loop variable is a
        // reference. Comparing the text would also drop the break before a later line that equals
        // the first.
        script.append(&line == lines.begin() ? u"" : u"\n").append(line);
    }
    return script;
}

Bytes ScriptBytes(std::initializer_list<TextView> lines) {
    return TextToBytes(Script(lines));
}

std::string ScriptFile(std::initializer_list<TextView> lines) {
    return ToUtf8(Script(lines));
}

ModuleStandins::ModuleStandins(Sandbox& sandbox) : m_sandbox(sandbox) {
    // This leaves an empty file that Journal can read before a module has written to it.
    ClearJournal();
    m_sandbox.SetVariable("ORVI_STANDIN_JOURNAL", m_sandbox.Native(kJournalFile));
}

std::vector<std::string> ModuleStandins::Journal() const {
    std::istringstream journal(m_sandbox.Read(kJournalFile));
    std::vector<std::string> lines;
    for (std::string line; std::getline(journal, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ModuleStandins::Calls(std::string_view module) const {
    // The blank ends the name, so a module whose name merely starts the same does not match. The
    // line "slide.dll load" gives "load".
    const std::string prefix = std::string(module) + " ";
    std::vector<std::string> calls;
    for (const std::string& line : Journal()) {
        if (line.starts_with(prefix)) {
            calls.push_back(line.substr(prefix.size()));
        }
    }
    return calls;
}

void ModuleStandins::ClearJournal() {
    m_sandbox.Write(kJournalFile, "");
}

void ModuleStandins::MakeAbsent(std::string_view module) {
    AddSetting({"absent", module});
}

void ModuleStandins::MakeFail(std::string_view module, std::string_view operation) {
    AddSetting({"fail", module, operation});
}

void ModuleStandins::ClearSettings() {
    // The member must be emptied too, or the next AddSetting would publish the old lines again.
    m_settings.clear();
    m_sandbox.SetVariable(kSettingsVariable, m_settings);
}

void ModuleStandins::MakeEffectUnknown(std::string_view effectId) {
    AddSetting({"unknown", effectId});
}

void ModuleStandins::AddEffectParameterBytes(std::string_view effectId, PlugInParamType type,
                                             ByteView defaultValue) {
    // Hex keeps tabs, line breaks and zero bytes of the value out of a text that uses the first
    // two as separators. An empty value leaves an empty last field.
    AddSetting(
        {"parameter", effectId, std::to_string(static_cast<int>(type)), ToUtf8(HexEncode(defaultValue))});
}

void ModuleStandins::RegisterImageClasses() {
    for (const GUID& classId : {IStereoConverter::kClassId, IImageCoder::kClassId, IFrameFilter::kClassId}) {
        RegisterClass(classId, u"standin/image_classes.dll");
    }
}

void ModuleStandins::RegisterClass(const GUID& classId, TextView module) {
    // The file's path stands for the registry key, and its content is the module's full path in
    // UTF-8.
    m_sandbox.Write("config/orvi/registry/CLSID/{" + ToUtf8(GuidToText(classId)) + "}/InprocServer32",
                    ToUtf8(BesideExecutable(module)));
}

void ModuleStandins::RegisterLensServer() {
    RegisterClass(ILensProfileServer::kClassId, u"HOVdlls/ZNCameraLensProfile.dll");
}

sLensProfileInfo ModuleStandins::AddLensProfile(TextView group, const GUID& key) {
    RegisterLensServer();
    sLensProfileInfo profile{.key = key};
    WriteField(profile.szGroupName, group);
    // The number counts the records stored so far, so the third profile gets 3. It keeps two
    // profiles with the same group and key apart, and must be in place before the record is
    // appended.
    const std::size_t number = m_lensProfiles.size() / sizeof(profile) + 1;
    std::memcpy(profile.reserved1, &number, sizeof(number));

    m_lensProfiles += BytesOf(profile);
    // The file is written anew with every profile added so far, not just the latest.
    m_sandbox.Write("data/Brivantel/Glimmerstroke/Lens Correction Profile/profiles.bin", m_lensProfiles);
    return profile;
}

Text ModuleStandins::InstallTemplatePlugIn(const std::string& relative, const GUID& signature) {
    const std::string file = "programs/Brivantel/Shared Files/TemplatePlugIn/" + relative;
    m_sandbox.Write(file + ".signature", BytesOf(signature));
    // copy_file makes no folders and throws when the target exists. So the folder must be there by
    // now, and a relative path can be installed only once in a sandbox.
    std::filesystem::copy_file(BesideExecutable(u"standin/template_plug_in.dll"), m_sandbox.Native(file));
    return m_sandbox.Path(file);
}

Text ModuleStandins::ColorGradingModulePath() {
    return BesideExecutable(u"standin/color_grading.dll");
}

void ModuleStandins::AddSetting(std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) {
        m_settings.append(field).append("\t");
    }
    // Every field has left a tab behind it, and the last tab becomes the line break: "absent" and
    // "slide.dll" give absent, tab, slide.dll, line break. At least one field is needed for this
    // to hold.
    m_settings.back() = '\n';
    m_sandbox.SetVariable(kSettingsVariable, m_settings);
}

}  // namespace orvi::test
