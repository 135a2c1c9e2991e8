/*
 * Forwards the free functions to the running game's managers. playMusic keeps the id of the track
 * it starts, and setMusicFade later reaches the track through it; stopMusic stops the whole music
 * type.
 */
#include "core/Game.h"

#include "core/AnalysisManager.h"

namespace torvane {

int playSound(std::string_view name) {
    return sounds().playSoundWithDefaultName(name);
}

void playMusic(std::string_view name) {
    game().currentMusicId = playSound(name);
}

void setMusicFade(float factor) {
    sounds().setExclusiveVolume(game().currentMusicId, factor);
}

void stopMusic() {
    sounds().stopAll(e_music);
}

void sendAnalytics(const std::string& eventName, const AnalyticsParameters& parameters) {
    services().analysisManager->sendFIREvent(eventName, parameters);
}

} // namespace torvane
