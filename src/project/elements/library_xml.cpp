/*
 * Reads and writes LIBRARY, which has a slot element for each kind of media and an object element
 * for each entry. Attribute tables carry the plain fields, and the overloads of ReadXml and
 * WriteXml, picked by object type, add the child elements some kinds have. ForEachSlot pairs the
 * slots with their element names for both directions, so a new kind needs a line there, a table
 * and its overloads. Reading is held to a load budget; writing a packed project shortens the paths
 * of videos, audios and images to file names.
 */
#include "project/elements/library_xml.h"

#include <utility>

#include "platform/path.h"
#include "project/elements/records_xml.h"
#include "project/media_path.h"

namespace orvi {
namespace {

constexpr std::string_view kSubFolderElement = "SUBFOLDER";
constexpr std::string_view kSubFolderNameElement = "SUBFOLDERNAME";
constexpr std::string_view kSceneElement = "SCENE";
constexpr std::string_view kScriptElement = "SCRIPTBUFFER";

// The member lies in the common base, but each table needs rows of its own object type, hence a
// template.
template <class Object>
constexpr Attribute<Object> kId = {"ID", &CORVIMediaObject::m_nId, Form::Signed};

// MUTE is the opposite of m_bEnabled. Only the exact word TRUE disables an object; "true", "FALSE"
// and an empty value all leave it enabled.
template <class Object>
constexpr Attribute<Object> kMute = {
    "MUTE",
    [](Object& object, std::string_view value) { object.m_bEnabled = value != "TRUE"; },
    [](const Object& object, std::string_view name, XmlWriter& writer) {
        writer.FlagAttribute(name, !object.m_bEnabled);
    },
};

using File = CORVIMediaFileObject;

constexpr Attribute<File> kSource = {"SRC", &File::m_szPath};
constexpr Attribute<File> kName = {"NAME", &File::m_szName};
constexpr Attribute<File> kPackSubFolder = {"PACKSUBFOLDER", &File::m_szPackSubFolder};
constexpr Attribute<File> kStereoMode = {"STEREOMODE", &File::m_nStereoMode};
constexpr Attribute<File> kMediaType = {"MEDIATYPE", &File::m_dwMediaType};
constexpr Attribute<File> kMediaSubType = {"MEDIASUBTYPE", &File::m_dwMediaSubType};
constexpr Attribute<File> kVideoSubType = {"VIDEOSUBTYPE", &File::m_dwVideoSubType};
constexpr Attribute<File> kAudioSubType = {"AUDIOSUBTYPE", &File::m_dwAudioSubType};
// Accepts a name given as an attribute of the object itself. There is no writer, because WriteFile
// puts all names into SUBFOLDER children.
constexpr Attribute<File> kSubFolderName = {
    kSubFolderNameElement,
    [](File& file, std::string_view value) { file.m_subFolderNames.emplace_back(FromUtf8(value)); },
    nullptr,
};

// Every file object is read with all of these. A video is written with all; the other two with a selection.
constexpr Attribute<File> kFileAttributes[] = {
    kId<File>,  kSource,       kName,         kMute<File>,   kPackSubFolder, kStereoMode,
    kMediaType, kMediaSubType, kVideoSubType, kAudioSubType, kSubFolderName,
};

// STEREOMODE, MEDIATYPE and VIDEOSUBTYPE are read for an audio but not written, so their values do
// not survive a save.
constexpr Attribute<File> kAudioAttributes[] = {
    kId<File>, kSource, kName, kMute<File>, kMediaSubType, kAudioSubType, kPackSubFolder,
};

// For an image, MEDIATYPE, VIDEOSUBTYPE and AUDIOSUBTYPE are the ones that are read but not
// written.
constexpr Attribute<File> kImageAttributes[] = {
    kId<File>, kSource, kName, kMute<File>, kPackSubFolder, kStereoMode, kMediaSubType,
};

constexpr Attribute<ORVI_LIBRARY_SCENE> kSceneAttributes[] = {
    {"ID", &ORVI_LIBRARY_SCENE::m_nId, Form::Signed}, {"NAME", &ORVI_LIBRARY_SCENE::m_szName},
    {"START", &ORVI_LIBRARY_SCENE::m_cnsStart},       {"STOP", &ORVI_LIBRARY_SCENE::m_cnsStop},
    {"PRECUT", &ORVI_LIBRARY_SCENE::m_bPreCut},
};

constexpr Attribute<CORVIColorObject> kColorAttributes[] = {
    kId<CORVIColorObject>,
    {"COLOR", &CORVIColorObject::m_dwColor, Form::Signed},
    {"NAME", &CORVIColorObject::m_szName},
    kMute<CORVIColorObject>,
};

// SRC and NAME both fill the path, and only SRC is written back.
constexpr Attribute<CORVISmartSoundObject> kSmartSoundAttributes[] = {
    kId<CORVISmartSoundObject>,
    {"SRC", &CORVISmartSoundObject::m_szPath},
    {"NAME", &CORVISmartSoundObject::m_szPath, Form::ReadOnly},
    kMute<CORVISmartSoundObject>,
};

// The engine timeline is taken from a stored project but not written, so a saved project no longer
// carries it.
constexpr Attribute<CORVIVirtualCutObject> kVirtualCutAttributes[] = {
    kId<CORVIVirtualCutObject>,
    {"MOVIEID", &CORVIVirtualCutObject::m_nMovieId, Form::Signed},
    // Stored projects spell it so.
    {"ORIGINAMALMOVIEID", &CORVIVirtualCutObject::m_nEngineTimeline, Form::ReadOnly},
    kMute<CORVIVirtualCutObject>,
};

// The script may come as an attribute or as a child element; it is written as a child only.
constexpr Attribute<CORVITemplateObject> kTemplateAttributes[] = {
    kId<CORVITemplateObject>,
    {kScriptElement, &CORVITemplateObject::m_szScript, Form::ReadOnly},
    kMute<CORVITemplateObject>,
};

constexpr Attribute<CORVISubFolderObject> kSubFolderAttributes[] = {
    kId<CORVISubFolderObject>,
    {"NAME", &CORVISubFolderObject::m_szName},
};

// Audio and image objects have no overload of their own and arrive here through their base. Names
// from several SUBFOLDER children join one list, after a name that came as an attribute, and each
// child name is charged to the budget.
void ReadXml(XmlNode element, File& file, LoadBudget& budget) {
    ReadAttributes(element, kFileAttributes, file);
    for (const XmlNode child : element.Children()) {
        if (!child.Is(kSubFolderElement)) {
            continue;
        }
        for (const XmlNode name : child.Children()) {
            if (name.Is(kSubFolderNameElement)) {
                AppendWithin(budget, kSubFolderNameElement, file.m_subFolderNames, name.Content());
            }
        }
    }
}

void ReadXml(XmlNode element, CORVIVideoObject& video, LoadBudget& budget) {
    // The cast picks the overload for the base; without it this function would call itself without
    // end.
    ReadXml(element, static_cast<File&>(video), budget);
    ReadRecords(element, kSceneElement, kSceneAttributes, video.m_scenes, budget);
}

void ReadXml(XmlNode element, CORVIColorObject& color, LoadBudget& /*budget*/) {
    ReadAttributes(element, kColorAttributes, color);
}

void ReadXml(XmlNode element, CORVISmartSoundObject& smartSound, LoadBudget& /*budget*/) {
    ReadAttributes(element, kSmartSoundAttributes, smartSound);
}

void ReadXml(XmlNode element, CORVIVirtualCutObject& virtualCut, LoadBudget& /*budget*/) {
    ReadAttributes(element, kVirtualCutAttributes, virtualCut);
}

void ReadXml(XmlNode element, CORVITemplateObject& object, LoadBudget& /*budget*/) {
    ReadAttributes(element, kTemplateAttributes, object);
    // Runs after the attributes, so a child's text replaces a script given as an attribute, and
    // the last such child counts.
    for (const XmlNode child : element.Children()) {
        if (child.Is(kScriptElement)) {
            object.m_szScript = child.Content();
        }
    }
}

void ReadXml(XmlNode element, CORVISubFolderObject& subFolder, LoadBudget& /*budget*/) {
    ReadAttributes(element, kSubFolderAttributes, subFolder);
}

// The file is taken by value because the path may be shortened for writing; the object in the
// library keeps its full path.
void WriteFile(XmlWriter& writer, AttributeTable<File> attributes, File file, bool withoutFolder) {
    // An empty path and a fake-image URI keep their text, so that the package names no file in their place.
    if (withoutFolder && !file.m_szPath.empty() && !HasFakeImagePrefix(file.m_szPath)) {
        // A path ending in a folder and "clip.avi" is written as "clip.avi" alone.
        file.m_szPath = Text(FileNameOf(file.m_szPath));
    }
    WriteAttributes(writer, attributes, file);
    // SUBFOLDER is written even when there are no names, and after the attributes, which must come
    // before any child.
    writer.Element(kSubFolderElement, [&] {
        for (const FieldText& name : file.m_subFolderNames) {
            writer.Element(kSubFolderNameElement, [&] { writer.Content(name); });
        }
    });
}

void WriteXml(XmlWriter& writer, const CORVIVideoObject& video, bool packed) {
    // Only the base part is copied for writing, so the scenes are taken from the video itself
    // afterwards.
    WriteFile(writer, kFileAttributes, static_cast<const File&>(video), packed);
    WriteRecords(writer, kSceneElement, kSceneAttributes, video.m_scenes);
}

void WriteXml(XmlWriter& writer, const CORVIAudioObject& audio, bool packed) {
    WriteFile(writer, kAudioAttributes, audio, packed);
}

void WriteXml(XmlWriter& writer, const CORVIImageObject& image, bool packed) {
    WriteFile(writer, kImageAttributes, image, packed);
}

// The unused flag gives every overload the same form, which lets WriteLibrary call them all from
// one generic lambda.
void WriteXml(XmlWriter& writer, const CORVIColorObject& color, bool /*packed*/) {
    WriteAttributes(writer, kColorAttributes, color);
}

void WriteXml(XmlWriter& writer, const CORVISmartSoundObject& smartSound, bool /*packed*/) {
    WriteAttributes(writer, kSmartSoundAttributes, smartSound);
}

void WriteXml(XmlWriter& writer, const CORVIVirtualCutObject& virtualCut, bool /*packed*/) {
    WriteAttributes(writer, kVirtualCutAttributes, virtualCut);
}

void WriteXml(XmlWriter& writer, const CORVITemplateObject& object, bool /*packed*/) {
    WriteAttributes(writer, kTemplateAttributes, object);
    writer.Element(kScriptElement, [&] { writer.Content(object.m_szScript); });
}

void WriteXml(XmlWriter& writer, const CORVISubFolderObject& subFolder, bool /*packed*/) {
    WriteAttributes(writer, kSubFolderAttributes, subFolder);
}

/// Visits the slots, with the names of their elements, in the order they are written.
template <class Library, class Visitor>
void ForEachSlot(Library& library, Visitor visit) {
    // Library is deduced as const when writing, so one list serves both directions. The slots
    // differ in type, so the visitor has to be generic.
    visit(library.m_videos, "VIDEOSLOT", "VIDEOOBJECT");
    visit(library.m_audios, "AUDIOSLOT", "AUDIOOBJECT");
    visit(library.m_images, "IMAGESLOT", "IMAGEOBJECT");
    visit(library.m_colors, "COLORSLOT", "COLOROBJECT");
    visit(library.m_smartSounds, "SMARTSOUNDSLOT", "SMARTSOUNDOBJECT");
    visit(library.m_virtualCuts, "VIRTUALCUTSLOT", "VIRTUALCUTOBJECT");
    visit(library.m_templates, "TEMPLATESLOT", "TEMPLATEOBJECT");
    visit(library.m_subFolders, "SUBFOLDERSLOT", "SUBFOLDEROBJECT");
}

template <class Object>
void ReadMediaSlot(XmlNode element, std::string_view objectName, ORVI_LIBRARY_SLOT<Object>& slot,
                   LoadBudget& budget) {
    // Room is reserved against the budget before any object is built, so too large a count stops
    // the load early. Three VIDEOOBJECT children and one other child reserve three, by the same
    // name test as the loop below.
    slot.ReserveObjects(budget, objectName, CountChildren(element, objectName));
    for (const XmlNode child : element.Children()) {
        if (child.Is(objectName)) {
            Object object;
            ReadXml(child, object, budget);
            // An object enters the slot only when fully read; if reading it throws, the slot keeps
            // just the objects before it.
            slot.Add(std::move(object));
        }
    }
}

}  // namespace

void ReadLibrary(XmlNode element, MediaLibrary& library, LoadBudget& budget) {
    for (const XmlNode child : element.Children()) {
        // The document decides the order here: slot elements may come in any order, a repeated one
        // adds to the same slot, and an unknown one matches none of the eight names and is
        // skipped.
        ForEachSlot(library, [&](auto& slot, std::string_view slotName, std::string_view objectName) {
            if (child.Is(slotName)) {
                ReadMediaSlot(child, objectName, slot, budget);
            }
        });
    }
}

void WriteLibrary(XmlWriter& writer, const MediaLibrary& library, bool packed) {
    const auto writeSlot = [&](const auto& slot, std::string_view slotName, std::string_view objectName) {
        // Every slot element is written, even for an empty slot.
        writer.Element(slotName, [&] {
            for (const auto& object : slot) {
                writer.Element(objectName, [&] { WriteXml(writer, object, packed); });
            }
        });
    };
    writer.Element(kLibraryElement, [&] { ForEachSlot(library, writeSlot); });
}

}  // namespace orvi
