#pragma once

#include <optional>
#include <vector>

#include "orvi/engine/components.h"
#include "orvi/engine/edit_engine.h"
#include "standin/engine/clip_content.h"

namespace orvi::standin {

/// Its calls are logged as "Collage.*".
class CollageLayout final : public Object<IKelvoCollageLayout, IKelvoVideoCollage, IKelvoCollageAttributes>,
                            public Copyable {
public:
    Ref<IUnknown> Copy() const override;

    HRESULT GetDescriptorBuffer(const std::uint8_t** bytes, std::uint32_t* size) override;
    HRESULT GetSourceCount(std::uint32_t* count) override;
    HRESULT GetSource(std::uint32_t index, IKelvoClipAttributes** source) override;
    HRESULT GetSegments(std::uint32_t* count, const CollageSegment** elements) override;
    HRESULT SetDescriptorBuffer(const std::uint8_t* bytes, std::uint32_t size) override;
    HRESULT SetSourceCount(std::uint32_t count) override;
    HRESULT SetSegments(std::uint32_t count, const CollageSegment* elements) override;

    HRESULT AddClip(std::int32_t source, IKelvoClipAttributes* attributes) override;

    HRESULT SetBorderClip(IKelvoClipAttributes* attributes) override;
    HRESULT GetBorderClip(IKelvoClipAttributes** attributes) override;

    /// The most sources that a layout takes.
    static constexpr std::uint32_t kMaxSources = 256;

    Blob descriptor;
    std::vector<ClipContent> sources;  ///< one without a record is an empty place
    std::vector<CollageSegment> segments;
    std::optional<ClipContent> border;
};

}  // namespace orvi::standin
