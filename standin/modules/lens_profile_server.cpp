// The profiles of a folder are the records in its file "profiles.bin".
#include "orvi/modules/lens_profile_server.h"

#include "standin/modules/kit/classes.h"
#include "standin/modules/kit/text.h"

namespace orvi::standin {
namespace {

constexpr double kSensorFactor = 1.5;

class Server final : public Object<ILensProfileServer> {
public:
    ~Server() override { Note("DestroyServer"); }

    HRESULT AddProfileFolder(const char16_t* folder) override {
        // Records of several folders line up in one string, in the order of the calls. A folder
        // without the file adds nothing, and the call still succeeds unless a setting makes it
        // fail.
        m_records += ReadFile(NativePath(folder) + "/profiles.bin").value_or("");
        return Note("AddProfileFolder", folder);
    }

    HRESULT GetProfileCount(std::uint32_t* count) override {
        *count = static_cast<std::uint32_t>(m_records.size() / sizeof(sLensProfileInfo));
        return Note("GetProfileCount");
    }

    HRESULT GetProfiles(std::uint32_t count, sLensProfileInfo* profiles) override {
        // The copy stops at the end of the records: asked for five when three are held, it fills
        // three and leaves the other two entries untouched.
        m_records.copy(reinterpret_cast<char*>(profiles), count * sizeof(sLensProfileInfo));
        return Note("GetProfiles", count);
    }

    HRESULT GetValue(std::uint32_t id, double* value) override {
        *value = kSensorFactor;
        // The value is written in any case; only the result tells whether the id was known.
        return Succeeded(Note("GetValue", id)) && id == kValueSensorFactor ? S_OK : E_FAIL;
    }

private:
    std::string m_records;
};

}  // namespace

ORVI_EXPORT HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** factory) {
    return GetClassObject<Server>(classId, iid, factory);
}

}  // namespace orvi::standin
