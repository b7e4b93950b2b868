#pragma once

#include "content/sound/Audio.h"

/// The steps from a synthesiser's raw mono speech to a clip.
namespace content {

/// Cuts the silence off both ends, and fades what remains in and out too briefly to be heard.
void TrimEnds(Audio& speech);

/// Takes out the rumble and the buzz, and adds a little body.
void Warm(Audio& speech);

/// The same sound in both ears, at another sample rate.
Audio ToStereo(const Audio& speech, int sampleRate);

/// Brings the sound to this integrated loudness (EBU R 128), or as near as the highest sample allows.
void SetLoudness(Audio& audio, double lufs, double peakDecibels);

}  // namespace content
