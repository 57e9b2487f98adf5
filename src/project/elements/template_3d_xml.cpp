/*
 * Converts the _3DTEMPLATE element to a list of clip records and back. A clip is read in three
 * steps: its attributes by table, its data by ReadBuffer, and its background files and key frames
 * from child elements. The data attributes have no reader in the table, because ReadBuffer handles
 * size and content together. The writer uses the same tables and derives sizes from what the
 * record holds.
 */
#include "project/elements/template_3d_xml.h"

#include "base/base64.h"
#include "project/elements/records_xml.h"
#include "xml/buffer_attributes.h"

namespace orvi {
namespace {

using TemplateClip = ORVI_3DTEMPLATE_CLIP;

constexpr std::string_view kClipElement = "CLIP";
constexpr std::string_view kBackgroundElement = "BACKGROUNDVIDEO";
constexpr std::string_view kFileElement = "FILE";
constexpr std::string_view kKeyFramesElement = "EX_KEYFRAMES";
constexpr std::string_view kKeyFrameElement = "KeFrame";  // Stored projects spell it so.
// The clip table and ReadBuffer both take the two names from here, so writing and reading cannot
// come to differ.
constexpr BufferAttributes kData = {"DATASIZE", "DATA"};

void ReadFileName(TemplateClip& clip, std::string_view value) {
    clip.m_szFileName = FromUtf8(value);
}

void WriteFileName(const TemplateClip& clip, std::string_view name, XmlWriter& writer) {
    writer.Attribute(name, clip.m_szFileName);
}

// Counts the raw bytes, not the Base64 text: three bytes give a size of 3, while the data
// attribute holds four characters.
void WriteDataSize(const TemplateClip& clip, std::string_view name, XmlWriter& writer) {
    writer.SetNumericAttribute(name, clip.m_data.size());
}

void WriteData(const TemplateClip& clip, std::string_view name, XmlWriter& writer) {
    writer.Attribute(name, Base64Encode(clip.m_data));
}

constexpr Attribute<TemplateClip> kClipAttributes[] = {
    {"ID", &TemplateClip::m_nId, Form::Signed},
    {"FILENAME", ReadFileName, WriteFileName},
    {"START", &TemplateClip::m_cnsStart},
    {"STOP", &TemplateClip::m_cnsStop},
    {"MEDIASTART", &TemplateClip::m_cnsMediaStart},
    {"MEDIASTOP", &TemplateClip::m_cnsMediaStop},
    {"PRERENDERFILENAME", &TemplateClip::m_szPreRenderFileName},
    {"PRERENDERMASKFILENAME", &TemplateClip::m_szPreRenderMaskFileName},
    {"PRERENDERVIDEOSTRETCHMODE", &TemplateClip::m_dwPreRenderVideoStretchMode, Form::Signed},
    {"SUBTEXTURESTRETCHMODE", &TemplateClip::m_dwSubTextureStretchMode, Form::Signed},
    {"PREFERSETTING", &TemplateClip::m_dwPreferSetting, Form::Signed},
    {"ENABLE3DSCENEFOVX", &TemplateClip::m_bEnable3DSceneFovX},
    {kData.sizeName, nullptr, WriteDataSize},
    {"SRCSTEREOTYPE", &TemplateClip::m_dwSrcStereoType, Form::Signed},
    {"ASPECTRATIO_X", &TemplateClip::m_dwAspectRatioX, Form::Signed},
    {"ASPECTRATIO_Y", &TemplateClip::m_dwAspectRatioY, Form::Signed},
    {kData.dataName, nullptr, WriteData},
};

constexpr Attribute<ORVI_3DTEMPLATE_FILE> kFileAttributes[] = {
    {"NAME", &ORVI_3DTEMPLATE_FILE::m_szName},
    {"MEDIASTART", &ORVI_3DTEMPLATE_FILE::m_cnsMediaStart},
    {"MEDIASTOP", &ORVI_3DTEMPLATE_FILE::m_cnsMediaStop},
    {"STRETCHMODE", &ORVI_3DTEMPLATE_FILE::m_dwStretchMode, Form::Signed},
    {"REPEAT", &ORVI_3DTEMPLATE_FILE::m_bRepeat},
};

constexpr Attribute<ORVI_3DTEMPLATE_KEYFRAME> kKeyFrameAttributes[] = {
    {"KEYFRAME_TIME", &ORVI_3DTEMPLATE_KEYFRAME::m_szTime},
    {"KEYFRAME_DURATION", &ORVI_3DTEMPLATE_KEYFRAME::m_szDuration},
};

TemplateClip Read3DTemplateClip(XmlNode element, LoadBudget& budget) {
    TemplateClip clip;
    ReadAttributes(element, kClipAttributes, clip);
    // Needed apart from the table, whose two data entries only write. Without this call the data
    // would be lost on the next save.
    clip.m_data = ReadBuffer(element, kData);
    for (const XmlNode child : element.Children()) {
        if (child.Is(kBackgroundElement)) {
            // ReadRecords appends, so a repeated wrapper element extends the list, and a missing
            // one leaves it empty.
            ReadRecords(child, kFileElement, kFileAttributes, clip.m_backgroundFiles, budget);
        } else if (child.Is(kKeyFramesElement)) {
            // The length of the list comes from counting the KeFrame children. The stored
            // EX_KEYFRAMES_SIZE is not consulted.
            ReadRecords(child, kKeyFrameElement, kKeyFrameAttributes, clip.m_keyFrames, budget);
        }
    }
    return clip;
}

void Write3DTemplateClip(XmlWriter& writer, const TemplateClip& clip) {
    writer.Element(kClipElement, [&] {
        WriteAttributes(writer, kClipAttributes, clip);
        writer.Element(kBackgroundElement,
                       [&] { WriteRecords(writer, kFileElement, kFileAttributes, clip.m_backgroundFiles); });
        // Both wrapper elements are written even when their lists are empty; this one then states
        // a size of 0.
        writer.Element(kKeyFramesElement, [&] {
            writer.SetNumericAttribute("EX_KEYFRAMES_SIZE", clip.m_keyFrames.size());
            WriteRecords(writer, kKeyFrameElement, kKeyFrameAttributes, clip.m_keyFrames);
        });
    });
}

}  // namespace

void Read3DTemplate(XmlNode element, std::vector<ORVI_3DTEMPLATE_CLIP>& clips, LoadBudget& budget) {
    for (const XmlNode child : element.Children()) {
        if (child.Is(kClipElement)) {
            // The nested lists of a clip are charged to the budget while it is read, before the
            // clip itself is appended.
            AppendWithin(budget, kClipElement, clips, Read3DTemplateClip(child, budget));
        }
    }
}

// With no clips this still writes the element, empty. Both forms of timeline call it last, after
// their groups or tracks.
void Write3DTemplate(XmlWriter& writer, const std::vector<ORVI_3DTEMPLATE_CLIP>& clips) {
    writer.Element(k3DTemplateElement, [&] {
        for (const TemplateClip& clip : clips) {
            Write3DTemplateClip(writer, clip);
        }
    });
}

}  // namespace orvi
