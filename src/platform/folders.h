// The well-known folders, without a trailing separator; empty when there is none.
#pragma once

#include "base/text.h"

namespace orvi {

Text ExecutableFolder();

/// The folder that this library was loaded from.
Text OwnModuleFolder();

/// $ORVI_PROGRAM_FILES, or /opt.
Text ProgramFilesFolder();

/// $XDG_DATA_HOME. It may not exist yet.
Text ApplicationDataFolder();

/// $XDG_CONFIG_HOME. It may not exist yet.
Text ConfigurationFolder();

/// $TMPDIR, or /tmp.
Text TemporaryFolder();

}  // namespace orvi
