// Takes its signature from the 16 bytes of the file that has its own name and ".signature", so that every copy
// of the module can be another plug-in.
#include "orvi/modules/template_plug_in.h"

#include "standin/modules/kit/journal.h"
#include "standin/modules/kit/text.h"

namespace orvi::standin {

ORVI_EXPORT void GetSignature(GUID* signature) {
    Note("GetSignature");
    if (const std::optional<std::string> bytes = ReadFile(std::string(ModulePath()) + ".signature")) {
        bytes->copy(reinterpret_cast<char*>(signature), sizeof(GUID));
    }
}

}  // namespace orvi::standin
