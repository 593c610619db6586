// The machine's own speaker and printer: the sound device when it opens, the
// first parallel port, else the default print destination.
#include "platform/real_devices.h"

#include "platform/alsa_speaker.h"
#include "platform/cups_printer.h"
#include "platform/no_printer.h"
#include "platform/parallel_port_printer.h"
#include "platform/silent_speaker.h"

namespace orthix {

std::unique_ptr<Speaker> open_speaker() {
  if (auto speaker = AlsaSpeaker::open()) return speaker;
  return std::make_unique<SilentSpeaker>();
}

std::unique_ptr<Printer> open_printer() {
  if (auto port = ParallelPortPrinter::open()) return port;
  if (auto spooler = CupsPrinter::open_default()) return spooler;
  return std::make_unique<NoPrinter>();
}

}  // namespace orthix
