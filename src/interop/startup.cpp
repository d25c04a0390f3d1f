#include "interop/startup.h"

#include "interop/install/option_file.h"

// The host's file comes last, so that it wins.
void OV_InteropStartup() {
    OV_ReadOptionFiles(OptionFileOwner::Engine);
    OV_ReadOptionFiles(OptionFileOwner::Host);
}

void OV_InteropShutdown() { OV_FileOptions = {}; }
