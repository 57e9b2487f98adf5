#include "standin/engine/collage_layout.h"

#include <algorithm>

#include "standin/engine/clip_attributes.h"

namespace orvi::standin {
namespace {

template <class T>
HRESULT Lend(const std::vector<T>& list, const T** elements, std::uint32_t* count) {
    *elements = list.empty() ? nullptr : list.data();
    *count = static_cast<std::uint32_t>(list.size());
    return S_OK;
}

template <class T>
HRESULT Replace(std::vector<T>& list, const T* elements, std::uint32_t count) {
    if (elements == nullptr && count > 0) {
        return E_POINTER;
    }
    list = std::vector<T>(elements, elements + count);
    return S_OK;
}

}  // namespace

Ref<IUnknown> CollageLayout::Copy() const {
    return Ref<IUnknown>::Share(Make<CollageLayout>(*this)->Unknown());
}

HRESULT CollageLayout::GetDescriptorBuffer(const std::uint8_t** bytes, std::uint32_t* size) {
    return Calls().Fails("Collage.GetDescriptorBuffer") ? E_FAIL : Lend(descriptor, bytes, size);
}

HRESULT CollageLayout::SetDescriptorBuffer(const std::uint8_t* bytes, std::uint32_t size) {
    return Calls().Fails("Collage.SetDescriptorBuffer", size) ? E_FAIL : Replace(descriptor, bytes, size);
}

HRESULT CollageLayout::GetSegments(std::uint32_t* count, const CollageSegment** elements) {
    return Calls().Fails("Collage.GetSegments") ? E_FAIL : Lend(segments, elements, count);
}

HRESULT CollageLayout::SetSegments(std::uint32_t count, const CollageSegment* elements) {
    return Calls().Fails("Collage.SetSegments", count) ? E_FAIL : Replace(segments, elements, count);
}

HRESULT CollageLayout::GetSourceCount(std::uint32_t* count) {
    return LoggedGet("Collage.GetSourceCount", count, static_cast<std::uint32_t>(sources.size()));
}

HRESULT CollageLayout::SetSourceCount(std::uint32_t count) {
    if (Calls().Fails("Collage.SetSourceCount", count) || count > kMaxSources) {
        return E_FAIL;
    }
    sources.resize(count);
    return S_OK;
}

HRESULT CollageLayout::GetSource(std::uint32_t index, IKelvoClipAttributes** source) {
    *source = nullptr;
    if (Calls().Fails("Collage.GetSource", index) || index >= sources.size() || !sources[index].record) {
        return E_FAIL;
    }
    *source = Make<ClipAttributes>(sources[index]).Detach();
    return S_OK;
}

HRESULT CollageLayout::AddClip(std::int32_t source, IKelvoClipAttributes* attributes) {
    const ClipAttributes* clip = ClipAttributes::From(attributes);
    const auto index = static_cast<std::size_t>(source);
    if (Calls().Fails("Collage.AddClip", source) || clip == nullptr || index >= kMaxSources) {
        return E_FAIL;
    }
    ClipContent copy = clip->Content();
    sources.resize(std::max(sources.size(), index + 1));
    sources[index] = std::move(copy);
    return S_OK;
}

HRESULT CollageLayout::SetBorderClip(IKelvoClipAttributes* attributes) {
    const ClipAttributes* clip = ClipAttributes::From(attributes);
    if (Calls().Fails("Collage.SetBorderClip") || clip == nullptr) {
        return E_FAIL;
    }
    border = clip->Content();
    return S_OK;
}

HRESULT CollageLayout::GetBorderClip(IKelvoClipAttributes** attributes) {
    *attributes = nullptr;
    if (Calls().Fails("Collage.GetBorderClip") || !border) {
        return E_FAIL;
    }
    *attributes = Make<ClipAttributes>(*border).Detach();
    return S_OK;
}

}  // namespace orvi::standin
