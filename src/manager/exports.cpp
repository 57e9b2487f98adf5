// The three functions that the library exports.

#include <memory>

#include "manager/orvi_impl.h"
#include "orvi/manager.h"

// Creates and releases the manager object for users of the library. The caller owns the returned
// pointer and gives it back through ReleaseORVIMgr, which accepts null. No exception leaves the
// creating functions: a failed construction gives null.
orvi::CORVIMgr* GetORVIMgr(void* reserved, const orvi::GUID* mediaInfoClass) {
    return GetORVIMgrV2(reserved, mediaInfoClass, nullptr);
}

orvi::CORVIMgr* GetORVIMgrV2(void* /*reserved*/, const orvi::GUID* mediaInfoClass, const char16_t* text) {
    try {
        const orvi::GUID classId = mediaInfoClass != nullptr ? *mediaInfoClass : orvi::GUID{};
        return std::make_unique<orvi::CORVIImpl>(classId, orvi::ViewOf(text)).release();
    } catch (...) {
        return nullptr;
    }
}

orvi::HRESULT ReleaseORVIMgr(orvi::CORVIMgr* manager) {
    if (manager != nullptr) {
        manager->Destroy(orvi::CORVIMgr::kFreeMemory);
    }
    return orvi::S_OK;
}
