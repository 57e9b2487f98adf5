// Only tells the journal what it is asked, and when its objects go.
#include "orvi/modules/color_grading.h"

#include "kit/classes.h"

namespace orvi::standin {
namespace {

class Clip final : public Counted<ColorGradingClip> {
    ~Clip() override { Note("DestroyClip"); }
};

class Host final : public Counted<ColorGradingHost> {
public:
    HRESULT Initialize() override { return Note("Initialize"); }

    HRESULT AttachFile(const char16_t* path, std::uint32_t length, ColorGradingClip*) override {
        return Note("AttachFile", path, length);
    }

private:
    ~Host() override { Note("DestroyHost"); }
};

}  // namespace

ORVI_EXPORT HRESULT DllGetClassObject(const GUID& classId, const GUID& iid, void** factory) {
    return GetClassObject<Host, Clip>(classId, iid, factory);
}

}  // namespace orvi::standin
