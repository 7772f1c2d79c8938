#pragma once
// Which sound system the mixer opens, and keeping the sound libraries quiet when there is none.
namespace plat {

// The sound servers first, then the device drivers; a choice in SDL_AUDIODRIVER is left as it is. Call before the
// audio subsystem starts.
void preferSoundServers();
// Without a sound card ALSA prints a screen of errors while the mixer looks for a device; a missing device only
// means silence, so its messages go nowhere.
void quietAudioLibrary();

} // namespace plat
