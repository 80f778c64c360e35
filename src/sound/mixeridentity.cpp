// MixerIdentity: the icon name and role put into the environment for the PulseAudio client library.
#include "sound/mixeridentity.h"

#include <cstdlib>

namespace sound {

void setMixerEnvironment() {
    ::setenv("PULSE_PROP_application.icon_name", kMixerIconName, 0);
    ::setenv("PULSE_PROP_media.role", kMixerStreamRole, 0);
}

}  // namespace sound
