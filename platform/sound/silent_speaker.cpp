// A speaker for machines without a sound device: tones are only timed by the
// console, so there is nothing to do here.
#include "platform/sound/silent_speaker.h"
