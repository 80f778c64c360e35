// MixerIdentity: the icon name and role put into the environment for the sound client libraries.
#include "sound/mixeridentity.h"

#include <cstdlib>
#include <string>

namespace sound {

void setMixerEnvironment() {
    ::setenv("PULSE_PROP_application.icon_name", kMixerIconName, 0);
    ::setenv("PULSE_PROP_media.role", kMixerPulseStreamRole, 0);
    const std::string pipeWireProps =
        std::string("{ \"application.icon-name\": \"") + kMixerIconName + "\" }";
    ::setenv("PIPEWIRE_PROPS", pipeWireProps.c_str(), 0);
}

}  // namespace sound
