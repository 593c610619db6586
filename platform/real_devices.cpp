// Until the sound and printer backends land: silence and no printer.
#include "platform/real_devices.h"

#include "platform/silent_speaker.h"

namespace orthix {

std::unique_ptr<Speaker> open_speaker() { return std::make_unique<SilentSpeaker>(); }
std::unique_ptr<Printer> open_printer() { return std::make_unique<NoPrinter>(); }

}  // namespace orthix
