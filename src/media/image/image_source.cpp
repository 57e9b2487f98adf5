/*
 * Chooses one of three ways to produce an image that a slide lacks. Corrections come first and
 * give an enhanced copy at the target; failing those, the apply flag asks for a reduced copy
 * there; failing that too, an effect plug-in renders into the image working file. Each way starts
 * from the original named in the user data, changes it in memory and saves a JPEG as its last
 * step. The plug-in instance is held by the shared modules, so it is released again after use.
 */
#include "media/image/image_source.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/scope_exit.h"
#include "media/image/clean_copy.h"
#include "media/image/enhanced_image.h"
#include "media/image/image_file.h"
#include "media/image/image_names.h"
#include "media/image/pixel_budget.h"
#include "media/image/reduced_copy.h"
#include "media/media_context.h"
#include "orvi/engine/fx_param.h"
#include "orvi/engine/user_data.h"
#include "platform/file_system.h"

namespace orvi {
namespace {

constexpr MediaTypes kStillImageTypes{MediaKind_Image, 0, 0, 0};

// Handed to the plug-in whatever the shape of the image; the true size goes in through InitFrame.
constexpr AspectRatio kPlugInAspect{4, 3};
constexpr std::uint32_t kPlugInPixelFormat = 2;

/// Without a copy the slide's file stays missing, and the host is asked for it like for any other.
void MakeCorrectedCopy(SiblingModules& modules, TextView source, TextView target,
                       const ImageCorrections& corrections) {
    const std::optional<Bitmap> bitmap = LoadEnhancedImage(modules, source, corrections.ToEnhanceOptions());
    // The target is checked only once there is a bitmap, because the check also makes the folder.
    if (bitmap && PrepareImageTarget(target)) {
        SaveBitmapAsJpeg(*bitmap, target);
    }
}

// Takes the source as its own text, since the answer about a missing file may replace it. The
// question is put once: an answer that names another missing file ends in E_FAIL.
HRESULT MakeReducedCopy(MediaContext& context, Text source, TextView target) {
    if (!PathExists(source)) {
        Relinker::LocateAnswer answer = context.relinker.AskWhereFileIs(source, kStillImageTypes);
        if (!answer.lookAgain || !PathExists(answer.path)) {
            return E_FAIL;
        }
        source = std::move(answer.path);
    }
    return ProvideReducedCopy(context, source, target) ? S_OK : E_FAIL;
}

bool HoldsValue(const ZephiEffectParam& param) {
    const auto type = static_cast<EngineParamType>(param.dwType);
    return type == EngineParamType::Bool || type == EngineParamType::Int || type == EngineParamType::Float ||
           type == EngineParamType::Color;
}

/// The plug-in reads such a value as an address, which a project must not be able to choose.
bool IsPassedAsPointer(PlugInParamType type) {
    return type == PlugInParamType::String || type == PlugInParamType::WideString ||
           type == PlugInParamType::Pointer;
}

void SetParameters(PlugIn& plugIn, std::span<const ZephiEffectParam> stored) {
    // A negative count must become 0 before the cast; -1 would otherwise turn into 4294967295
    // rounds.
    const auto count = static_cast<std::uint32_t>(std::max(plugIn.GetParamCount(), 0));
    for (std::uint32_t index = 0; index < count; ++index) {
        // At least as wide as a pointer, even if the plug-in reports a smaller size, which leaves
        // room for the stored value copied in below.
        Bytes value(std::max<std::size_t>(plugIn.GetParamSize(index), sizeof(void*)));
        plugIn.GetParamDefault(index, value.data());
        // Stored values are matched by index alone, so both sides are asked for the type: the
        // project's must be a plain value and the plug-in's own must not be an address. Otherwise,
        // and for an index past the stored ones, the default fetched above is what gets set.
        if (index < stored.size() && HoldsValue(stored[index]) &&
            !IsPassedAsPointer(plugIn.GetParamType(index))) {
            std::memcpy(value.data(), &stored[index].dwValue, sizeof stored[index].dwValue);
        }
        plugIn.SetParamValue(index, value.data());
    }
}

/// A missing plug-in leaves the image as it is.
void ApplyEffect(SiblingModules& modules, const VideoUserData& userData, Bitmap& bitmap) {
    const std::string effect(ReadField(userData.szZephiEffectName));
    // Set up before the instance is requested, so the release also runs when no plug-in comes back
    // or a later step leaves early.
    const ScopeExit release([&modules] { modules.ReleasePlugInInstance(); });
    if (PlugIn* plugIn = modules.EnsurePlugInInstance(effect.c_str())) {
        SetParameters(*plugIn, userData.zephiEffectParams);
        plugIn->SetFormat(kPlugInAspect.x, kPlugInAspect.y);
        plugIn->InitFrame(bitmap.Width(), bitmap.Height(), kPlugInPixelFormat, 1, 0, 0);
        // Input and output are the same buffer: the plug-in works in place, and the result
        // replaces the loaded pixels.
        plugIn->SetInput(0, bitmap.Pixels().data(), 0, 0);
        plugIn->Process(0, bitmap.Pixels().data());
    }
}

HRESULT MakePlugInImage(SiblingModules& modules, const VideoUserData& userData) {
    const TextView workingFile = ReadField(userData.szImageTempFile);
    // An effect that is off, a working file without a name and one that already exists all count
    // as nothing to do, hence S_OK.
    if (userData.bZephiEffectPresent == 0 || workingFile.empty() || PathExists(workingFile)) {
        return S_OK;
    }
    std::optional<Bitmap> bitmap = LoadWithinBudget(ReadField(userData.szOriginalFileName));
    // The image is loaded first, so an unreadable original does not leave an empty new folder.
    if (!bitmap || !PrepareImageTarget(workingFile)) {
        return E_FAIL;
    }
    ApplyEffect(modules, userData, *bitmap);
    return SaveBitmapAsJpeg(*bitmap, workingFile);
}

}  // namespace

HRESULT PrepareImageSource(MediaContext& context, TextView target, const VideoUserData& userData) {
    if (PathExists(target)) {
        return S_OK;
    }
    const TextView source = ReadField(userData.szOriginalFileName);
    const ImageCorrections corrections{.autoFixFlag = userData.dwAutoFixFlag,
                                       .focusLevel = userData.dwZephiFocusLevel};
    // Tested before the apply flag: a slide with both gets the corrected copy only, and the host
    // is sent no notice of a reduced one.
    if (corrections.Any()) {
        MakeCorrectedCopy(context.modules, source, target, corrections);
        return S_OK;
    }
    if (userData.bApplyImage != 0) {
        return MakeReducedCopy(context, Text(source), target);
    }
    // Any auto-fix bit rules the plug-in out, even one that does not concern still images.
    return userData.dwAutoFixFlag != 0 ? S_OK : MakePlugInImage(context.modules, userData);
}

}  // namespace orvi
