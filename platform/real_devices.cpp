// The machine's own speaker and printer: the sound device when it opens, the
// first parallel port, else the default print destination; each found only
// when the program uses it.
#include "platform/real_devices.h"

#include "platform/alsa_speaker.h"
#include "platform/cups_printer.h"
#include "platform/parallel_port_printer.h"
#include "platform/printer_on_demand.h"
#include "platform/speaker_on_demand.h"

namespace orthix {

std::unique_ptr<SoundDevice> open_sound_device() { return AlsaSpeaker::open(); }

std::unique_ptr<Printer> find_printer() {
  if (auto port = ParallelPortPrinter::open()) return port;
  if (auto spooler = CupsPrinter::open_default()) return spooler;
  return nullptr;
}

// Without a device it falls back on silence itself, and can say so.
std::unique_ptr<SpeakerOnDemand> open_speaker() { return std::make_unique<SpeakerOnDemand>(open_sound_device); }

std::unique_ptr<Printer> open_printer() { return std::make_unique<PrinterOnDemand>(find_printer); }

}  // namespace orthix
