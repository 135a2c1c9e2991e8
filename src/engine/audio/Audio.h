#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Plays sound effects (.ogg, decoded once and kept) and music (.mp3, streamed) by file name.
///
/// Until the host opens the device everything runs silently, but just as it would aloud: a sound holds its voice for
/// its length, counted by update(), and then finishes. Calls with an id that is not playing are ignored.
namespace torvane::audio {

inline constexpr int noSound = -1;

/// Called from update() when a sound has played to its end; never for one that loops or was stopped.
using FinishCallback = std::function<void(int id, const std::string& file)>;

/// Makes the sounds audible from now on. Without a usable device it warns and gives false.
bool openDevice();
/// Stops everything, forgets what was loaded and closes the device.
void shutDown();
/// Called once a tick with unscaled time, even while the director is paused.
void update(float realDt);

/// Gives an id that is never reused, or noSound when the file is missing or all voices are busy.
int play(std::string_view file, bool loop = false, float volume = 1.0f);
void setFinishCallback(int id, FinishCallback callback);

void stop(int id);
void pause(int id);
void resume(int id);
void stopAll();
void pauseAll();
void resumeAll();

/// True from play() until the sound finishes or is stopped, also while it is paused.
bool isActive(int id);
/// Clamped to 0..1.
void setVolume(int id, float volume);
float getVolume(int id);
void setLoop(int id, bool loop);
bool isLoop(int id);
/// In seconds.
void setCurrentTime(int id, float time);
float getCurrentTime(int id);
float getDuration(int id);

/// How many sounds can be active at once: 32 unless set.
void setVoiceLimit(int limit);
int getVoiceLimit();

/// Has an effect decoded in the background so that its first play does not stall a frame. Gives whether the file
/// exists.
bool preload(std::string_view file);
/// Stops the file's sounds and frees its samples.
void uncache(std::string_view file);
void uncacheAll();

} // namespace torvane::audio
