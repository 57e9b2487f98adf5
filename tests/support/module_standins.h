// Watching and steering the stand-in modules (standin/modules), and the scripts that they read.
//
// The modules lie beside every test executable but without_modules_tests, and work without any of this.
//
// A script is lines of wide text, each a keyword, one blank and a value. A module leaves every line that it
// does not know as it is, and refuses a script that has the line "refuse".
//
//   template host  data TEXT          an object of kind Data; its buffer is the text with its terminator
//                  picture PATH       a Picture, placed at 0 0 160 90
//                  listed-ex PATH     a FileListEx object, and an entry of the file list
//                  listed PATH        a FileList object, and an entry of the file list
//                  extra PATH         an entry that only GetFileListEx gives
//                  file PATH          a SingleFile
//                                     RebaseScript puts its folder in place of "$BASE" at the start of a value.
//   3D scene       resource PATH      the resource file of a style's script
//                  file PATH          in a template file (UTF-8): a file that it refers to
//   PiP host       main PATH, second PATH, frame NAME
//                  frame-folder PATH  written by SetMotionFrameFolder
//                  transform X Y A    written by SetTransform: the two scales and the angle
//   slide client   slide PATH         a slide with its first file
//                  also PATH          a further file of that slide
//   theme manager  version NUMBER     in a Script.xml (UTF-8)
//                  item PATH          an item; the path may be left out
//                  first PATH         a sub-item on that item's first list; "second" for the second list
//                  optional PATH      an optional file of that sub-item, twice at most
//                  entry PATH         a file of an entry of that sub-item; two such lines make one entry
//
// What becomes of an image: an effect inverts it; auto-fix turns blue fully on in its lower half; enhancing
// turns green on, refocusing red; the frame filter makes it grey; the 2D-to-3D converter gives the image as the
// left view and its negative as the right one, and the coder writes both side by side as one JPEG image.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "orvi/modules/lens_profile_server.h"
#include "orvi/modules/plug_in_host.h"
#include "support/sandbox.h"

namespace orvi::test {

/// The modules, as the journal and the settings name them.
inline constexpr char kPlugInHostModule[] = "HOV_PlugInHost.dll";
inline constexpr char kTemplateModule[] = "HOV_Template.dll";
inline constexpr char kSceneModule[] = "HOV_3DScene.dll";
inline constexpr char kPiPModule[] = "HOV_Picture.dll";
inline constexpr char kSlideModule[] = "slide.dll";
inline constexpr char kThemeModule[] = "ZNThemeMgr.dll";
inline constexpr char kAutoFixModule[] = "autofix.dll";
inline constexpr char kQuistelModule[] = "Quistel.dll";
inline constexpr char kLensModule[] = "ZNCameraLensProfile.dll";
inline constexpr char kColorGradingModule[] = "color_grading.dll";
inline constexpr char kImageClassesModule[] = "image_classes.dll";

/// What the lens-profile server gives as its sensor factor.
inline constexpr double kLensSensorFactor = 1.5;

/// The lines as a script: `Script({u"picture C:\\a.jpg", u"file " + path})`.
Text Script(std::initializer_list<TextView> lines);

/// The same as a buffer, with its terminator.
Bytes ScriptBytes(std::initializer_list<TextView> lines);

/// The same as the content of a file.
std::string ScriptFile(std::initializer_list<TextView> lines);

/// Turns the modules' journal on for as long as the sandbox lives. The journal and the settings are reached
/// through environment variables, so they outlive the unloading of a module. A setting counts from the moment
/// it is made; the plug-in host is asked for when a manager is made.
class ModuleStandins {
public:
    explicit ModuleStandins(Sandbox& sandbox);

    /// "MODULE load", "MODULE unload" and "MODULE Operation arguments", in their order. Getters that cannot
    /// fail are left out.
    std::vector<std::string> Journal() const;

    /// The lines of one module, without its name.
    std::vector<std::string> Calls(std::string_view module) const;

    void ClearJournal();

    /// The module still loads, but its exports make nothing.
    void MakeAbsent(std::string_view module);

    /// An operation or an export fails; it is named as in the journal.
    void MakeFail(std::string_view module, std::string_view operation);

    /// Takes back every setting, those of the effects too.
    void ClearSettings();

    /// The plug-in host knows every other effect.
    void MakeEffectUnknown(std::string_view effectId);

    /// Gives an effect, which has none at first, one more parameter. For the three pointer types `defaultValue`
    /// is what the pointer points at, with its terminator or size word; an empty one gives null.
    void AddEffectParameterBytes(std::string_view effectId, PlugInParamType type, ByteView defaultValue);

    template <class Value>
    void AddEffectParameter(std::string_view effectId, PlugInParamType type, const Value& defaultValue) {
        AddEffectParameterBytes(effectId, type, ViewOf(&defaultValue, sizeof(defaultValue)));
    }

    /// Registers the 2D-to-3D converter, the image coder and the frame filter.
    void RegisterImageClasses();

    /// Registers one class, served by a module that is named from the executable's folder.
    void RegisterClass(const GUID& classId, TextView module);

    void RegisterLensServer();

    /// Registers the server, puts a profile into the user's folder and gives its record, which differs from
    /// every other.
    sLensProfileInfo AddLensProfile(TextView group, const GUID& key);

    /// Installs a template plug-in as, say, "titles/a.dll" of the plug-in folder, and gives its path.
    Text InstallTemplatePlugIn(const std::string& relative, const GUID& signature);

    /// The path for `SetColorGradingModule`.
    static Text ColorGradingModulePath();

private:
    void AddSetting(std::initializer_list<std::string_view> fields);

    Sandbox& m_sandbox;
    std::string m_settings;
    std::string m_lensProfiles;
};

}  // namespace orvi::test
