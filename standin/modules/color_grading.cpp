// Only tells the journal what it is asked, and when its objects go.
#include "orvi/modules/color_grading.h"

#include "standin/modules/kit/classes.h"

namespace orvi::standin {
namespace {

class Clip final : public Object<ColorGradingClip> {
public:
    ~Clip() override { Note("DestroyClip"); }
};

class Host final : public Object<ColorGradingHost> {
public:
    ~Host() override { Note("DestroyHost"); }

    HRESULT Initialize() override { return Note("Initialize"); }

    HRESULT AttachFile(const char16_t* path, std::uint32_t length, ColorGradingClip*) override {
        return Note("AttachFile", path, length);
    }
};

}  // namespace

ORVI_EXPORT HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** factory) {
    return GetClassObject<Host, Clip>(classId, iid, factory);
}

}  // namespace orvi::standin
